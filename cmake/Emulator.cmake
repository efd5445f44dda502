# A cross build's programs, its tests and the game they start, run under the emulator that the
# toolchain file found (linux-cross.cmake), unless this machine runs them itself, as an amd64
# kernel runs i386 programs (and Debian's i386 build machines run their tests). A program built
# here and started directly tells which.
if(NOT CMAKE_CROSSCOMPILING OR NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()
if(NOT DEFINED CACHE{VARNHOLT_RUNS_NATIVELY})
    set(probe ${PROJECT_BINARY_DIR}/native-probe/probe)
    try_compile(built SOURCE_FROM_CONTENT probe.cpp "int main() { return 0; }"
                COPY_FILE ${probe})
    set(ran 1)
    if(built)
        execute_process(COMMAND ${probe} RESULT_VARIABLE ran OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(ran STREQUAL "0")
        set(native ON)
    else()
        set(native OFF)
    endif()
    set(VARNHOLT_RUNS_NATIVELY ${native} CACHE INTERNAL
        "This machine runs the cross build's programs itself")
endif()
if(VARNHOLT_RUNS_NATIVELY)
    message(STATUS "This machine runs ${VARNHOLT_ARCH} programs itself: no emulator")
    set(CMAKE_CROSSCOMPILING_EMULATOR "")
endif()
# The emulator as one command line, for the harness, which starts the game and test programs
# through it (empty where there is none).
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " VARNHOLT_EMULATOR_COMMAND)
