# What the scripts need to know of this build, as shell assignments that they source, so that none
# asks again what CMake has found: the version and the homepage, the font placed beside the game
# (for the Windows zip and installer), and the emulator a cross-built program runs under (for a
# big-endian X server's tests).
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/build-facts.sh CONTENT [[
version='@PROJECT_VERSION@'
homepage='@PROJECT_HOMEPAGE_URL@'
font='@VARNHOLT_FONT_SOURCE@'
emulator='@CMAKE_CROSSCOMPILING_EMULATOR@'
]] @ONLY)
