# SFML 2, any release from 2.5 on: the system's, or else SFML 2.6.2 built from source and linked
# in statically, through the same sfml-graphics target. Offline, FETCHCONTENT_SOURCE_DIR_SFML
# names an unpacked copy of its source.
if(NOT VARNHOLT_BUNDLED_SFML)
    find_package(SFML 2.5 COMPONENTS graphics window system QUIET)
    if(SFML_FOUND)
        return()
    endif()
    message(STATUS "No SFML 2 found here: building SFML 2.6.2 from source")
endif()

include(FetchContent)
# Its headers are system headers to the game: our warnings are for our code.
FetchContent_Declare(SFML
    GIT_REPOSITORY https://github.com/SFML/SFML.git
    GIT_TAG 5383d2b3948f805af55c9f8a4587ac72ec5981d1 # the 2.6.2 release
    SYSTEM
)
set(BUILD_SHARED_LIBS OFF)
set(SFML_BUILD_AUDIO OFF)
set(SFML_BUILD_NETWORK OFF)
set(SFML_BUILD_EXAMPLES OFF)
set(SFML_BUILD_DOC OFF)
set(SFML_INSTALL_PKGCONFIG_FILES OFF)
FetchContent_MakeAvailable(SFML)
# Only what the game links is built, and none of it is installed.
set_property(DIRECTORY ${sfml_SOURCE_DIR} PROPERTY EXCLUDE_FROM_ALL ON)
