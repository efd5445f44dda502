# The manual page, built and installed compressed, as Debian has it. The licence and changelog
# are the packaging's to install (debian/copyright, debian/changelog).
find_program(GZIP_EXECUTABLE gzip)
if(NOT GZIP_EXECUTABLE)
    return()
endif()

set(docs ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/data/varnholt.6.in ${docs}/varnholt.6 @ONLY)
add_custom_command(
    OUTPUT ${docs}/varnholt.6.gz
    COMMAND ${GZIP_EXECUTABLE} -9nkf varnholt.6
    DEPENDS ${docs}/varnholt.6
    WORKING_DIRECTORY ${docs})
add_custom_target(varnholt_docs ALL DEPENDS ${docs}/varnholt.6.gz)
install(FILES ${docs}/varnholt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
