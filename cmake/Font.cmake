# The game reads "arial.ttf" from its working directory; the build folder gets one: the font named
# with VARNHOLT_FONT, or else the system's Liberation Sans or DejaVu Sans (Arial on macOS and
# Windows). VARNHOLT_FONT_SOURCE is the file used, which an install of the system's font links to.
if(VARNHOLT_FONT)
    set(VARNHOLT_FONT_SOURCE ${VARNHOLT_FONT})
else()
    # Debian's and Ubuntu's folders first, then Fedora's and Arch's; macOS and Windows have Arial.
    find_file(VARNHOLT_SYSTEM_FONT
        NAMES LiberationSans-Regular.ttf DejaVuSans.ttf Arial.ttf arial.ttf
        PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
              /usr/share/fonts/truetype/dejavu /usr/share/fonts/liberation-sans
              /usr/share/fonts/liberation-sans-fonts /usr/share/fonts/liberation
              /usr/share/fonts/dejavu-sans-fonts /usr/share/fonts/TTF
              /System/Library/Fonts/Supplemental /Library/Fonts "$ENV{WINDIR}/Fonts"
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH) # the build machine's, when cross-compiling
    set(VARNHOLT_FONT_SOURCE ${VARNHOLT_SYSTEM_FONT})
endif()

if(VARNHOLT_FONT_SOURCE AND EXISTS ${VARNHOLT_FONT_SOURCE})
    configure_file(${VARNHOLT_FONT_SOURCE} ${PROJECT_BINARY_DIR}/arial.ttf COPYONLY)
else()
    message(WARNING "No font found for arial.ttf: the score labels will stay blank. "
                    "Install Liberation Sans (fonts-liberation2 or fonts-liberation) or set "
                    "VARNHOLT_FONT.")
endif()
