# What the Windows zip needs to know of this build, as shell assignments that
# scripts/package-windows sources, so that it never asks again what CMake has found: the version,
# and the font placed beside the game.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package-facts.sh CONTENT [[
version='@PROJECT_VERSION@'
font='@VARNHOLT_FONT_SOURCE@'
]] @ONLY)
