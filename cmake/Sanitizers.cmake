# Everything built under AddressSanitizer and UndefinedBehaviorSanitizer: any report ends the
# process with an error, so a test that meets one fails. tests/CMakeLists.txt sets up the leak
# check.
if(VARNHOLT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
