# Where nobody ships FreeType for the target (Debian has none for MinGW), it is built from source
# for the bundled SFML, static and with none of its optional dependencies. Its source is never
# fetched from the network: it is the pinned archive (ThirdParty.cmake) in VARNHOLT_THIRD_PARTY,
# or FETCHCONTENT_SOURCE_DIR_FREETYPE names an unpacked copy.
if(NOT VARNHOLT_BUNDLED_FREETYPE)
    return()
endif()

if(NOT VARNHOLT_THIRD_PARTY AND NOT FETCHCONTENT_SOURCE_DIR_FREETYPE)
    message(FATAL_ERROR "VARNHOLT_BUNDLED_FREETYPE needs FreeType's source: set "
                        "VARNHOLT_THIRD_PARTY to the folder with ${VARNHOLT_FREETYPE_ARCHIVE}, or "
                        "FETCHCONTENT_SOURCE_DIR_FREETYPE to an unpacked copy")
endif()
varnholt_declare_pinned(freetype FREETYPE SOURCE_DIR ${FETCHCONTENT_SOURCE_DIR_FREETYPE})
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW) # FreeType's options take the values set here
set(FT_DISABLE_ZLIB ON)
set(FT_DISABLE_BZIP2 ON)
set(FT_DISABLE_PNG ON)
set(FT_DISABLE_HARFBUZZ ON)
set(FT_DISABLE_BROTLI ON)
varnholt_build_pinned(freetype)
# SFML exports its targets for use from its build tree, which CMake allows only if FreeType's are
# exported too.
export(TARGETS freetype FILE ${CMAKE_BINARY_DIR}/freetype-targets.cmake)
# SFML looks FreeType up with CMake's FindFreetype, which takes these as found.
set(FREETYPE_INCLUDE_DIR_ft2build ${freetype_SOURCE_DIR}/include CACHE PATH "" FORCE)
set(FREETYPE_INCLUDE_DIR_freetype2 ${freetype_SOURCE_DIR}/include CACHE PATH "" FORCE)
set(FREETYPE_LIBRARY freetype CACHE STRING "" FORCE)
