# Everything built under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: any
# report ends the process with an error, so a test that meets one fails. LeakSanitizer checks
# every test process and every game the tests start, with the OpenGL stack's own allocations
# suppressed (leaks.supp, beside this file). The harness's sanitizer helper
# (harness/sanitizers) carries these settings into the test programs and the games they start:
# varnholt_sanitizer_settings(target) gives it them.
if(VARNHOLT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(varnholt_sanitizer_settings target)
    if(NOT VARNHOLT_SANITIZE)
        target_compile_definitions(${target} PRIVATE VARNHOLT_SANITIZE=0)
        return()
    endif()
    # Mesa's software driver stays loaded until the leak check at exit, so that leaks.supp can
    # name it: Mesa unloads it when SFML closes its display, and a leak's stack would then point
    # into memory that no library owns.
    find_file(VARNHOLT_GL_DRIVER swrast_dri.so
              PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri
              NO_DEFAULT_PATH)
    if(NOT VARNHOLT_GL_DRIVER)
        message(FATAL_ERROR "The sanitizer build's leak check needs Mesa's swrast_dri.so "
                            "(libgl1-mesa-dri)")
    endif()
    target_compile_definitions(${target} PRIVATE
        VARNHOLT_SANITIZE=1
        VARNHOLT_GL_DRIVER="${VARNHOLT_GL_DRIVER}"
        VARNHOLT_LEAK_SUPPRESSIONS="${CMAKE_CURRENT_FUNCTION_LIST_DIR}/leaks.supp")
endfunction()
