# SFML, which varnholt_sfml stands for: SFML 2 from 2.5 on, or SFML 3, whichever VARNHOLT_SFML
# asks for and the system has; else the SFML 2 pinned in ThirdParty.cmake, built from source and
# linked in statically: fetched from SFML's repository, or offline unpacked from its archive in
# VARNHOLT_THIRD_PARTY (or FETCHCONTENT_SOURCE_DIR_SFML names an unpacked copy). The game's code
# builds with either generation (src/sfml_compat.h).
set(VARNHOLT_SFML AUTO CACHE STRING
    "The SFML to build with: AUTO (the system's SFML 2, else its SFML 3, else SFML ${VARNHOLT_SFML_VERSION} from source), 2 (the system's SFML 2, else ${VARNHOLT_SFML_VERSION} from source) or 3 (the system's SFML 3)")
set_property(CACHE VARNHOLT_SFML PROPERTY STRINGS AUTO 2 3)
if(NOT VARNHOLT_SFML MATCHES "^(AUTO|2|3)$")
    message(FATAL_ERROR "VARNHOLT_SFML must be AUTO, 2 or 3, not \"${VARNHOLT_SFML}\"")
endif()
if(VARNHOLT_BUNDLED_SFML AND VARNHOLT_SFML STREQUAL "3")
    message(FATAL_ERROR "The bundled SFML is SFML ${VARNHOLT_SFML_VERSION}: VARNHOLT_SFML=3 takes the system's SFML 3")
endif()

add_library(varnholt_sfml INTERFACE)

if(NOT VARNHOLT_BUNDLED_SFML)
    if(NOT VARNHOLT_SFML STREQUAL "3")
        find_package(SFML 2.5 COMPONENTS graphics window system QUIET)
        if(SFML_FOUND)
            message(STATUS "SFML ${SFML_VERSION}, the system's")
            target_link_libraries(varnholt_sfml INTERFACE sfml-graphics)
            return()
        endif()
    endif()
    if(NOT VARNHOLT_SFML STREQUAL "2")
        find_package(SFML 3 COMPONENTS Graphics Window System QUIET)
        if(SFML_FOUND)
            message(STATUS "SFML ${SFML_VERSION}, the system's")
            target_link_libraries(varnholt_sfml INTERFACE SFML::Graphics)
            return()
        endif()
    endif()
    if(VARNHOLT_SFML STREQUAL "3")
        message(FATAL_ERROR "VARNHOLT_SFML=3, and no SFML 3 was found here: install its "
                            "development files (libsfml-dev on Debian unstable) or name its CMake "
                            "folder with SFML_DIR")
    endif()
    message(STATUS "No SFML 2 or 3 found here: building SFML ${VARNHOLT_SFML_VERSION} from source")
endif()

# Offline from its archive, or else from SFML's repository at the pinned commit.
varnholt_declare_pinned(SFML SFML
    GIT_REPOSITORY https://github.com/SFML/SFML.git GIT_TAG ${VARNHOLT_SFML_COMMIT})
set(BUILD_SHARED_LIBS OFF)
set(SFML_BUILD_AUDIO OFF)
set(SFML_BUILD_NETWORK OFF)
set(SFML_BUILD_EXAMPLES OFF)
set(SFML_BUILD_DOC OFF)
set(SFML_INSTALL_PKGCONFIG_FILES OFF)
varnholt_build_pinned(SFML)
target_link_libraries(varnholt_sfml INTERFACE sfml-graphics)
