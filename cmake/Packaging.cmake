# cpack -G DEB: the package depends on the libraries the executable links, as dpkg-shlibdeps
# finds them, and on the package that owns the font its data folder links to: fonts-liberation2 on
# Debian 12, fonts-liberation from Debian 13 on, where the same file moved.
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "Varnholt developers")
set(CPACK_PACKAGE_CONTACT "Varnholt developers <dev@varnholt.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small two-sided shooter for one player at the keyboard")
set(CPACK_PACKAGE_DESCRIPTION "Steer a green square along the bottom of the window with the arrow
keys and fire at the blue square that sweeps along the top and fires back
every half second. Every hit counts.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(VARNHOLT_FONT_PACKAGE)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS ${VARNHOLT_FONT_PACKAGE})
endif()
include(CPack)

# What the packaging scripts need to know of this build, as shell assignments they source, so
# that they never ask again what CMake has found: the version, and the font with its package.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package-facts.sh CONTENT [[
version='@PROJECT_VERSION@'
font='@VARNHOLT_FONT_SOURCE@'
fontPackage='@VARNHOLT_FONT_PACKAGE@'
]] @ONLY)
