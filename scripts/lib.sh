# shellcheck shell=bash
# shellcheck disable=SC2034 # the variables the helpers set are for the scripts that source this
# Helpers the scripts share, sourced by each: `source "$(dirname "$0")/lib.sh"`. It moves the
# script to the project's root, where every script works, and stops it on the first error.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Runs a command as root: as it is when we are root, else through sudo.
asRoot() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Two builds of one commit give the same bytes: file times come from SOURCE_DATE_EPOCH, the last
# commit's time unless it is set already.
exportSourceDateEpoch() {
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
    export SOURCE_DATE_EPOCH
}

# Starts a private virtual X server in the background, with these options added to its own:
# depth 24 and a 1280x1024 screen, which OpenGL and the game's window need, on a display number
# it picks itself. Sets xvfbDisplay (":N") and xvfbPid; fails, with what the server said, when it
# has not started within 30 s. stopXvfb ends it.
startXvfb() {
    local ready log number
    log=$(mktemp)
    exec {ready}<> <(:)
    Xvfb -displayfd "$ready" -screen 0 1280x1024x24 -nolisten tcp "$@" >"$log" 2>&1 &
    xvfbPid=$!
    if ! read -r -t 30 -u "$ready" number; then
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    exec {ready}<&-
    rm -f "$log"
    xvfbDisplay=":$number"
}

stopXvfb() {
    kill "$xvfbPid" 2>/dev/null || true
    wait "$xvfbPid" 2>/dev/null || true
}

# The sources of SFML 2.6.2 and FreeType that the offline builds use, unpacked once under
# build/third_party from the archives in VARNHOLT_THIRD_PARTY (../shared/third_party unless set),
# each checked first against the SHA-256 recorded for it in data/third-party.sha256. Sets
# sfmlSource and freetypeSource to the unpacked folders, as absolute paths.
unpackThirdParty() {
    local archives=${VARNHOLT_THIRD_PARTY:-../shared/third_party}
    local sums=$PWD/data/third-party.sha256
    local folder=$PWD/build/third_party
    sfmlSource=$folder/SFML-2.6.2
    freetypeSource=$folder/freetype-2.12.1+dfsg
    (cd "$archives" && sha256sum --quiet --strict --check "$sums") ||
        { echo "The archives in $archives are not the ones recorded in $sums" >&2; return 1; }
    mkdir -p "$folder"
    [[ -d $sfmlSource ]] || tar -xzf "$archives/SFML-2.6.2.tar.gz" -C "$folder"
    [[ -d $freetypeSource ]] ||
        tar -xJf "$archives/freetype-2.12.1+dfsg-5+deb12u4.tar.xz" -C "$folder"
}
