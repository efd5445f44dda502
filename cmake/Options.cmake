# The build's choices, and the language and build type every target is built with.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(VARNHOLT_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
# The tests drive the game on a private X server, so they are for Linux.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(tests_by_default ON)
else()
    set(tests_by_default OFF)
endif()
option(VARNHOLT_BUILD_TESTS "Build the tests (Linux, with Xvfb)" ${tests_by_default})
option(VARNHOLT_BUILD_BENCH "Build the benchmarks (Linux, with Xvfb)" OFF)
option(VARNHOLT_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VARNHOLT_HARDENING "Build with Debian's hardening flags (Linux)" ON)
option(VARNHOLT_BUNDLED_SFML "Build the pinned SFML (ThirdParty.cmake) from source and link it in statically" OFF)
option(VARNHOLT_BUNDLED_FREETYPE "Build FreeType from source for the bundled SFML" OFF)
set(VARNHOLT_THIRD_PARTY "" CACHE PATH
    "Folder with the third-party archives the bundled builds unpack offline (cmake/ThirdParty.cmake)")
set(VARNHOLT_FONT "" CACHE FILEPATH
    "TrueType font to place beside the game as arial.ttf (default: Liberation Sans, else DejaVu Sans)")
# How many times longer than usual each test may wait for the game before it gives up (never what
# it accepts): 1, or a cross build's factor from architectures.txt (linux-cross.cmake), whose tests
# run under emulation, many times slower.
if(NOT DEFINED VARNHOLT_ARCH_TIME_FACTOR)
    set(VARNHOLT_ARCH_TIME_FACTOR 1)
endif()
set(VARNHOLT_TEST_TIME_FACTOR ${VARNHOLT_ARCH_TIME_FACTOR} CACHE STRING
    "Factor on every wait of the tests and their time limit")
if(NOT VARNHOLT_TEST_TIME_FACTOR MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "VARNHOLT_TEST_TIME_FACTOR is a whole number from 1 up, not "
                        "\"${VARNHOLT_TEST_TIME_FACTOR}\"")
endif()
