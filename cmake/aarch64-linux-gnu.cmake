# Cross-compiling for 64-bit ARM Linux (arm64, the Raspberry Pi's) with Debian's cross compiler
# (g++-aarch64-linux-gnu), against the arm64 libraries of a multiarch system
# (dpkg --add-architecture arm64): CMake looks for them under /usr/lib/aarch64-linux-gnu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# The arm64 programs run on this machine through QEMU's user-mode emulator: the tests, and the
# game they start. A static one, so that LD_PRELOAD in its environment reaches the arm64 program
# rather than the emulator; it finds the arm64 loader where the multiarch system put it.
# Debian 12 names it qemu-aarch64-static (qemu-user-static), Debian 13 qemu-aarch64 (qemu-user).
find_program(VARNHOLT_QEMU NAMES qemu-aarch64-static qemu-aarch64)
if(VARNHOLT_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VARNHOLT_QEMU})
endif()
