# What the packaging needs to know of this build, as shell assignments it sources, so that it
# never asks again what CMake has found: the version, and the font with the Debian package that
# owns it (debian/rules, scripts/package-windows).
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package-facts.sh CONTENT [[
version='@PROJECT_VERSION@'
font='@VARNHOLT_FONT_SOURCE@'
fontPackage='@VARNHOLT_FONT_PACKAGE@'
]] @ONLY)
