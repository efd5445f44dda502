# Cross-compiling for another Linux architecture, VARNHOLT_ARCH (Debian's name for it, from
# architectures.txt beside this file), with Debian's cross compiler for it, against that
# architecture's libraries of a multiarch system (dpkg --add-architecture): CMake looks for them
# under /usr/lib/TRIPLET. Its programs run on this machine through QEMU's user-mode emulator (the
# tests, and the game they start), unless the machine runs them itself (Emulator.cmake).
if(NOT VARNHOLT_ARCH)
    message(FATAL_ERROR "Cross-compiling needs VARNHOLT_ARCH, one of cmake/architectures.txt")
endif()
# Read again for every check CMake compiles on the way, which must know it too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARNHOLT_ARCH)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/architectures.txt facts REGEX "^${VARNHOLT_ARCH}[ \t]")
if(NOT facts MATCHES "^[^ \t]+[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([0-9]+)[ \t]")
    message(FATAL_ERROR "No architecture \"${VARNHOLT_ARCH}\" in cmake/architectures.txt")
endif()
set(triplet ${CMAKE_MATCH_1})
set(emulator ${CMAKE_MATCH_2})
set(timeFactor ${CMAKE_MATCH_3})

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${triplet})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# A static emulator, so that LD_PRELOAD in its environment reaches the emulated program rather
# than the emulator; it finds that program's loader where the multiarch system put it.
find_program(VARNHOLT_QEMU NAMES ${emulator}-static ${emulator})
if(VARNHOLT_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VARNHOLT_QEMU})
endif()
# The default of VARNHOLT_TEST_TIME_FACTOR (Options.cmake).
set(VARNHOLT_ARCH_TIME_FACTOR ${timeFactor})
