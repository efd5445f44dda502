# Warnings every target of ours is built with, as errors with VARNHOLT_WARNINGS_AS_ERRORS (CI).
add_library(varnholt_warnings INTERFACE)
if(MSVC)
    target_compile_options(varnholt_warnings INTERFACE
        /W4 /permissive- $<$<BOOL:${VARNHOLT_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(varnholt_warnings INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        -Wnon-virtual-dtor
        $<$<BOOL:${VARNHOLT_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
