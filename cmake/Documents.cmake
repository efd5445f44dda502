# The manual page, the licence and the changelog, built and installed compressed, as Debian has
# them.
find_program(GZIP_EXECUTABLE gzip)
if(NOT GZIP_EXECUTABLE)
    return()
endif()

set(docs ${PROJECT_BINARY_DIR}/docs)
configure_file(${PROJECT_SOURCE_DIR}/data/varnholt.6.in ${docs}/varnholt.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog ${docs}/changelog COPYONLY)
add_custom_command(
    OUTPUT ${docs}/varnholt.6.gz ${docs}/changelog.gz
    COMMAND ${GZIP_EXECUTABLE} -9nkf varnholt.6 changelog
    DEPENDS ${docs}/varnholt.6 ${docs}/changelog
    WORKING_DIRECTORY ${docs})
add_custom_target(varnholt_docs ALL DEPENDS ${docs}/varnholt.6.gz ${docs}/changelog.gz)
install(FILES ${docs}/varnholt.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnholt)
