# What `cmake --install` puts under the prefix: the program under games/, and its data folder,
# where the desktop entry starts it and where it finds "arial.ttf": a relative link to the
# system's font, or a copy of the one named with VARNHOLT_FONT. Then the desktop entry and the
# AppStream metadata, which share the game's id, and the icons.
include(GNUInstallDirs)
set(VARNHOLT_INSTALL_BINDIR games CACHE STRING "Where the executable is installed, under the prefix")
set(VARNHOLT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/varnholt CACHE STRING
    "Where the game's working folder is installed, under the prefix")
set(VARNHOLT_INSTALLED_EXECUTABLE ${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_BINDIR}/varnholt)
set(VARNHOLT_INSTALLED_DATA ${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_DATADIR})
set(VARNHOLT_APP_ID invalid.varnholt.Varnholt)
set(data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS varnholt RUNTIME DESTINATION ${VARNHOLT_INSTALL_BINDIR})
if(VARNHOLT_FONT)
    install(FILES ${VARNHOLT_FONT} DESTINATION ${VARNHOLT_INSTALL_DATADIR} RENAME arial.ttf)
elseif(VARNHOLT_FONT_SOURCE)
    # A relative link, from wherever the prefix of this install puts the data folder.
    install(DIRECTORY DESTINATION ${VARNHOLT_INSTALL_DATADIR})
    install(CODE "
        set(data \"\${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_DATADIR}\")
        file(RELATIVE_PATH font \"\${data}\" \"${VARNHOLT_FONT_SOURCE}\")
        file(REMOVE \"\$ENV{DESTDIR}\${data}/arial.ttf\")
        file(CREATE_LINK \"\${font}\" \"\$ENV{DESTDIR}\${data}/arial.ttf\" SYMBOLIC)")
endif()

configure_file(${data}/${VARNHOLT_APP_ID}.desktop.in ${PROJECT_BINARY_DIR}/${VARNHOLT_APP_ID}.desktop
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VARNHOLT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${VARNHOLT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/varnholt.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
    install(FILES ${data}/varnholt-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME varnholt.png)
endforeach()
