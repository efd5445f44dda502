# What `cmake --install` puts under the prefix: the varnholt command under games/, which players
# type, and the program it starts, in a folder of its own; the game's data folder, where the
# command starts it unless the player's folder has its own "arial.ttf", holding that font: a
# relative link to the system's, or a copy of the one named with VARNHOLT_FONT. Then the desktop
# entry and the AppStream metadata, which share the game's id, and the icons. On Windows the
# program itself, which its shortcut starts in its own folder.
include(GNUInstallDirs)
set(VARNHOLT_INSTALL_BINDIR games CACHE STRING
    "Where the varnholt command is installed, under the prefix")
set(VARNHOLT_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/varnholt CACHE STRING
    "Where the program that the command starts is installed, under the prefix")
set(VARNHOLT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/varnholt CACHE STRING
    "Where the game's working folder is installed, under the prefix")
set(VARNHOLT_INSTALLED_COMMAND ${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_BINDIR}/varnholt)
set(VARNHOLT_INSTALLED_PROGRAM ${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_PROGRAMDIR}/varnholt)
set(VARNHOLT_INSTALLED_DATA ${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_DATADIR})
set(VARNHOLT_APP_ID invalid.varnholt.Varnholt)
set(data ${PROJECT_SOURCE_DIR}/data)

if(WIN32)
    install(TARGETS varnholt RUNTIME DESTINATION ${VARNHOLT_INSTALL_BINDIR})
else()
    install(TARGETS varnholt RUNTIME DESTINATION ${VARNHOLT_INSTALL_PROGRAMDIR})
    # The command reaches the program and the data folder by their paths from its own folder.
    set(commandFolder ${CMAKE_INSTALL_PREFIX}/${VARNHOLT_INSTALL_BINDIR})
    file(RELATIVE_PATH VARNHOLT_PROGRAM_FROM_COMMAND ${commandFolder} ${VARNHOLT_INSTALLED_PROGRAM})
    file(RELATIVE_PATH VARNHOLT_DATA_FROM_COMMAND ${commandFolder} ${VARNHOLT_INSTALLED_DATA})
    configure_file(${data}/varnholt.sh.in ${PROJECT_BINARY_DIR}/command/varnholt @ONLY)
    install(PROGRAMS ${PROJECT_BINARY_DIR}/command/varnholt DESTINATION ${VARNHOLT_INSTALL_BINDIR})
endif()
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
