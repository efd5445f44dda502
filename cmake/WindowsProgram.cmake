# On Windows, a program as Windows users expect one: no console window beside the game (SFML's
# sfml-main provides WinMain), the icon and version information as resources, and, with MinGW,
# the C++ runtime linked in, so that only Windows' own DLLs are imported, and no link time stamp,
# so that two builds of one commit are the same.
function(varnholt_windows_program target)
    enable_language(RC)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_link_libraries(${target} PRIVATE sfml-main)

    set(data ${PROJECT_SOURCE_DIR}/data)
    find_program(ICOTOOL_EXECUTABLE icotool REQUIRED)
    set(VARNHOLT_ICON ${PROJECT_BINARY_DIR}/varnholt.ico)
    add_custom_command(OUTPUT ${VARNHOLT_ICON}
        COMMAND ${ICOTOOL_EXECUTABLE} --create --output=${VARNHOLT_ICON}
                ${data}/varnholt-48.png ${data}/varnholt-128.png --raw=${data}/varnholt-256.png
        DEPENDS ${data}/varnholt-48.png ${data}/varnholt-128.png ${data}/varnholt-256.png)
    configure_file(${data}/varnholt.rc.in ${PROJECT_BINARY_DIR}/varnholt.rc @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/varnholt.rc)
    set_source_files_properties(${PROJECT_BINARY_DIR}/varnholt.rc PROPERTIES
                                OBJECT_DEPENDS ${VARNHOLT_ICON})
    if(MINGW)
        target_link_options(${target} PRIVATE -static -Wl,--no-insert-timestamp)
    endif()

    # The README that goes into the zip beside the program (scripts/package-windows).
    configure_file(${data}/windows-readme.txt.in ${PROJECT_BINARY_DIR}/README.txt @ONLY)
endfunction()
