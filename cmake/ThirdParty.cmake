# The third-party sources that the bundled builds compile, each pinned here and nowhere else: its
# version, the commit of SFML's repository that an online build fetches, and the archive that an
# offline build unpacks from VARNHOLT_THIRD_PARTY, with its SHA-256, which FetchContent checks
# before it unpacks. The archives are trimmed copies (no prebuilt libraries, examples or
# documents), so their bytes differ from SFML's and Debian's own.

# SFML, the release tagged 2.6.2.
set(VARNHOLT_SFML_VERSION 2.6.2)
set(VARNHOLT_SFML_COMMIT 5383d2b3948f805af55c9f8a4587ac72ec5981d1)
set(VARNHOLT_SFML_ARCHIVE SFML-2.6.2.tar.gz)
set(VARNHOLT_SFML_SHA256 3978cb2872c87924a4ba23dbf5d955a02499e5148f8631be26dc24d3e2526b96)

# FreeType as Debian 12 ships its source (apt-get source freetype), with Debian's security fixes.
set(VARNHOLT_FREETYPE_VERSION 2.12.1+dfsg-5+deb12u4)
set(VARNHOLT_FREETYPE_ARCHIVE freetype-2.12.1+dfsg-5+deb12u4.tar.xz)
set(VARNHOLT_FREETYPE_SHA256 2d9e9502e060e606f1c68dd752133504780e4cc37b3ef0cc0945951848c73198)

include(FetchContent)
# Declares the pinned source of PACKAGE, whose pin is VARNHOLT_<PIN>_ARCHIVE and _SHA256 above:
# unpacked from that archive in VARNHOLT_THIRD_PARTY once its SHA-256 is checked, or else from
# where the arguments after PIN say. Its headers are system headers to the game: our warnings are
# for our code. (SYSTEM comes first: CMake 3.25 passes a trailing one on to the download as part
# of the argument before it.)
#   varnholt_declare_pinned(PACKAGE PIN [FetchContent_Declare's arguments, for no archive...])
function(varnholt_declare_pinned package pin)
    if(VARNHOLT_THIRD_PARTY)
        FetchContent_Declare(${package} SYSTEM
            URL ${VARNHOLT_THIRD_PARTY}/${VARNHOLT_${pin}_ARCHIVE}
            URL_HASH SHA256=${VARNHOLT_${pin}_SHA256}
            DOWNLOAD_EXTRACT_TIMESTAMP ON)
    else()
        FetchContent_Declare(${package} SYSTEM ${ARGN})
    endif()
endfunction()

# Builds what the game links of a declared package, as part of this build: only that, none of it
# installed. A macro, so that the package's variables (<package>_SOURCE_DIR) reach the caller.
macro(varnholt_build_pinned package)
    FetchContent_MakeAvailable(${package})
    string(TOLOWER ${package} varnholt_pinned)
    set_property(DIRECTORY ${${varnholt_pinned}_SOURCE_DIR} PROPERTY EXCLUDE_FROM_ALL ON)
endmacro()
