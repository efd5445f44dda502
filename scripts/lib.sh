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

# Debian's apt as every script uses it, as root, without questions: aptUpdate reads the package
# lists; aptGet install (or build-dep) takes what is asked for without recommended packages.
# Two scripts at once (CI makes its Debian roots beside the first build) take turns, by a lock on
# dpkg's folder, which every system and root with apt has: apt itself would refuse the second at
# once, its own lock being held.
aptUpdate() {
    asRoot flock /var/lib/dpkg env DEBIAN_FRONTEND=noninteractive apt-get update -q
}
aptGet() {
    asRoot flock /var/lib/dpkg env DEBIAN_FRONTEND=noninteractive \
        apt-get "$@" -y -q --no-install-recommends
}

# The upstream version in a Debian version: 1.2.0 in 1:1.2.0-1, 1.2.0-1+b1 (binNMU), 1.2.0-1.1
# (NMU), 1.2.0-1+deb13u1 (stable update), 1.2.0-1~bpo13+1 (backport) and 1.2.0-1ubuntu1.
upstreamVersion() {
    local version=${1#*:} # no epoch
    echo "${version%-*}"  # no Debian revision
}

# The version that project() gives in the CMakeLists.txt read from standard input.
versionIn() {
    sed -n 's/^project(Varnholt VERSION \([^ )]*\).*/\1/p'
}
# The version in CMakeLists.txt, which the build reads: the work tree's, or COMMIT's.
projectVersion() {
    versionIn <CMakeLists.txt
}
versionAt() {
    git show "$1:CMakeLists.txt" 2>/dev/null | versionIn
}

# The homepage that project() declares, under which the release page is.
projectHomepage() {
    sed -n 's/.*HOMEPAGE_URL "\([^"]*\)".*/\1/p' CMakeLists.txt
}

# The address of PATH on the project's site, which serves the release page (releases/) and the
# APT repository (debian/): under CI_PAGES_URL, GitLab Pages' address of the project, in a
# pipeline that has one, else under the homepage; joined by one slash, whatever the base ends with.
siteAddress() {
    local base=${CI_PAGES_URL:-$(projectHomepage)}
    while [[ $base == */ ]]; do base=${base%/}; done
    echo "$base/${1#/}"
}

# The armoured secret keys in FILE, imported into a new GNUPGHOME, FOLDER (exported, for gpg and
# what runs it): sets signingKeys to their fingerprints, space-separated. A tag's pipeline hands
# them over as VARNHOLT_SIGNING_KEY, a protected CI/CD variable of the file type: one key, or two
# while one takes over from the other (docs/packaging.md#the-archive-key). Without it, fails,
# saying so.
importSigningKey() {
    local file=$1
    if [[ -z $file || ! -s $file ]]; then
        echo "No signing key${file:+ in $file}: a release is signed with the armoured secret key" \
             "in the file that VARNHOLT_SIGNING_KEY names, a protected CI/CD variable of the file" \
             "type (docs/packaging.md#publishing)" >&2
        return 1
    fi
    export GNUPGHOME=$2
    mkdir -m 700 "$GNUPGHOME"
    gpg --batch --quiet --import "$file"
    signingKeys=$(gpg --batch --with-colons --list-secret-keys 2>/dev/null |
                  awk -F: '/^sec/ { primary = 1 } /^ssb/ { primary = 0 }
                           /^fpr/ && primary { print $10; primary = 0 }' | paste -sd' ')
    [[ -n $signingKeys ]] || { echo "$file holds no secret key" >&2; return 1; }
}

# Signs FILE into OUT, armoured, with every key of KEYS (fingerprints, space-separated), as a
# clear-signed text or a detached signature: a verifier that has any one of them is satisfied.
#   signWith KEYS --clearsign|--detach-sign FILE OUT
signWith() {
    local users=() key
    for key in $1; do users+=(--local-user "$key"); done
    gpg --batch --yes --armor "${users[@]}" "$2" --output "$4" "$3"
}

# The version is written in four places, which a release changes together: project() in
# CMakeLists.txt, the newest section of NEWS.md, the newest release of the AppStream metadata and
# the newest entry of debian/changelog, whose Debian rebuilds change only the Debian revision.
# Fails, saying where, when they differ.
checkVersions() {
    local project debian metainfo news
    project=$(projectVersion)
    debian=$(upstreamVersion "$(sed -n '1s/^varnholt (\([^)]*\)).*/\1/p' debian/changelog)")
    metainfo=$(grep -m1 -o '<release version="[^"]*"' data/invalid.varnholt.Varnholt.metainfo.xml |
               cut -d'"' -f2)
    news=$(sed -n '/^## /{s/^## \([^ ]*\).*/\1/p;q}' NEWS.md)
    if [[ -z $project || $news != "$project" || $metainfo != "$project" ||
          $debian != "$project" ]]; then
        echo "The version is \"$project\" in CMakeLists.txt, \"$news\" in NEWS.md, \"$metainfo\"" \
             "in the AppStream metadata and \"$debian\" in debian/changelog: a release changes" \
             "them together" >&2
        return 1
    fi
}

# "COMMIT VERSION" for each commit that set project()'s version in CMakeLists.txt, newest first:
# the releases, which need no tag to be found.
versionCommits() {
    local commit version before
    git log -G'^project\(Varnholt VERSION' --format=%H -- CMakeLists.txt |
        while read -r commit; do
            version=$(versionAt "$commit")
            before=$(versionAt "$commit^" || true) # none before the first commit
            [[ $version == "$before" ]] || echo "$commit $version"
        done
}

# The upstream tarball of VERSION at COMMIT, as a release serves it: git archive of its tree, which
# leaves debian/ out (.gitattributes), in a folder varnholt-VERSION; the same bytes every time.
#   upstreamTarball COMMIT VERSION TARBALL.tar.gz
upstreamTarball() {
    git archive --format=tar --prefix="varnholt-$2/" "$1" | gzip -9 --no-name >"$3"
}

# A folder of the caches that outlive a clone, made if missing: under VARNHOLT_CACHE, else
# ~/.cache/varnholt. docs/testing.md says what each holds and how to empty them.
cacheDirectory() {
    local folder=${VARNHOLT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnholt}/$1
    mkdir -p "$folder"
    echo "$folder"
}

# Compiles through ccache, where it is installed, with its cache among the others. ccache keys each
# result by the compiler, its arguments and the preprocessed source, so nothing stale is reused;
# CCACHE_DISABLE=1 turns it off for a build that must start from nothing. Paths are taken relative
# to the clone and its folder is left out of the key, so that another clone reuses the results:
# the builds map the folders out of what they make (cmake/Reproducible.cmake, dpkg-buildflags).
useCompilerCache() {
    command -v ccache >/dev/null || return 0
    CCACHE_DIR=$(cacheDirectory ccache)
    export CCACHE_DIR CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
}

# Two builds of one commit give the same bytes: file times come from SOURCE_DATE_EPOCH, the last
# commit's time unless it is set already.
exportSourceDateEpoch() {
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
    export SOURCE_DATE_EPOCH
}

# The roots the scripts make, as debianRoot's VARIANT INCLUDE [EXTENSION]: scripts/on-debian's, to
# build and test in, and piuparts' base, as piuparts.debian.org makes it (eatmydata, which
# piuparts uses to write faster).
onDebianRoot=(apt 'git,ca-certificates')
piupartsRoot=(minbase eatmydata tar.gz)
# The setups of on-debian's prepared roots (--prepared) that the package builds and the roots that
# run piuparts start from (the architectures' is scripts/architectures' own).
packageSetup='scripts/install-packages package'
piupartsSetup='scripts/install-packages piuparts'

# The amd64 package of the release before the version in CMakeLists.txt, built for Debian RELEASE
# (13 or unstable), for the tests that upgrade from it: built (tests off) in a root of the release
# from the commit that set that version (versionCommits), and kept among the caches by that commit
# and the state of the release's mirror (piuparts' root's name). Sets previousVersion and
# previousPackage, its path.
previousRelease() {
    local release=$1 commit base built work
    # The previous release's commit is further back than a CI runner fetches (GIT_DEPTH, 20 unless
    # set), and a runner that keeps its build folder may not deepen it for a job that asks: the
    # history this reads is fetched here.
    if [[ $(git rev-parse --is-shallow-repository) == true ]]; then
        echo "The clone is shallow: fetching the rest of its history"
        git fetch --quiet --unshallow
    fi
    # The newest release of another version (awk reads to the end, so that no pipe breaks).
    read -r commit previousVersion < <(versionCommits |
        awk -v current="$(projectVersion)" '$2 != current && !found { print; found = 1 }') || true
    [[ -n ${commit:-} ]] || { echo "no release before $(projectVersion) in the history" >&2; return 1; }
    base=$(debianRoot "$release" "${piupartsRoot[@]}")
    built=$(cacheDirectory "previous-release/$(basename "$base" .tar.gz)-$commit")
    if [[ -z $(find "$built" -name 'varnholt_*_amd64.deb') ]]; then
        echo "Building $previousVersion, the release before this one, from $commit"
        work=$(mktemp -d)
        # By dpkg-buildpackage from that release's debian/, not by its scripts/package: only its
        # package is wanted here, and the gates that script ran then may fail now on what they
        # passed then (1.3.0's blhc read a log that named no parallel jobs, and -jauto took every
        # core the machine has, which pushed compiler commands past the window blhc guesses).
        scripts/on-debian "$release" --out "$work/built" --prepared "$packageSetup" \
            "git checkout -q $commit && mkdir -p build/package &&
             DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage --build=binary --no-sign >/dev/null &&
             mv ../varnholt_*_amd64.deb build/package/"
        # Whole or not at all, for a run that is killed while it copies.
        previousPackage=$(basename "$work"/built/varnholt_*_amd64.deb)
        cp "$work/built/$previousPackage" "$built/$previousPackage.new"
        mv "$built/$previousPackage.new" "$built/$previousPackage"
        rm -rf "$work"
    fi
    previousPackage=$(find "$built" -name 'varnholt_*_amd64.deb' | sort | tail -n 1)
}

# The Debian suite of a release the scripts make roots of: 12, 13 or unstable.
debianSuite() {
    case $1 in
        12) echo bookworm ;;
        13) echo trixie ;;
        unstable) echo sid ;;
        *)
            echo "no Debian release \"$1\": 12, 13 or unstable" >&2
            return 2
            ;;
    esac
}

# This machine's own mirror of that name (debian, debian-security), from its apt sources (deb822
# or one-line), or nothing.
debianMirror() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources} 2>/dev/null |
        grep -oE "https?://[^ ]+/$1/?( |\$)" | head -n 1 | tr -d ' ' || true
}

# The base root of a Debian release (12, 13 or unstable) for throwaway roots: a tarball that
# mmdebstrap makes from this machine's mirror, of mmdebstrap's VARIANT with the packages INCLUDE
# lists (comma-separated). It is kept among the caches by the name of what it is made of and
# from, the mirror's state included (the Release file of each source), so that a root made from
# another state of the mirror is made again, and for a day. Prints its path. Needs root.
# Plain tar unless EXTENSION names another that mmdebstrap knows (tar.gz, for piuparts).
#   debianRoot RELEASE VARIANT INCLUDE [EXTENSION]
debianRoot() {
    local release=$1 variant=$2 include=$3 extension=${4:-tar} suite mirror security sources options=() \
        releaseFiles source url suiteOf key roots tarball lock
    suite=$(debianSuite "$release")
    command -v mmdebstrap >/dev/null || { aptUpdate && aptGet install mmdebstrap; } >&2
    mirror=$(debianMirror debian)
    security=$(debianMirror debian-security)
    mirror=${mirror:-http://deb.debian.org/debian}
    case $release in
        12 | 13)
            sources=("deb ${mirror%/} $suite main" "deb ${mirror%/} $suite-updates main")
            [[ -z $security ]] || sources+=("deb ${security%/} $suite-security main")
            ;;
        unstable)
            sources=("deb ${mirror%/} sid main")
            # The mirror's copy of unstable is older than its Release file allows; only these
            # roots take it as it is.
            options=(--aptopt='Acquire::Check-Valid-Until "false"')
            ;;
    esac
    releaseFiles=$(mktemp -d)
    chmod 755 "$releaseFiles"
    for source in "${sources[@]}"; do
        read -r _ url suiteOf _ <<<"$source"
        /usr/lib/apt/apt-helper download-file "$url/dists/$suiteOf/InRelease" \
            "$releaseFiles/$suiteOf" >/dev/null 2>&1 || {
            echo "cannot read $url/dists/$suiteOf/InRelease" >&2
            rm -rf "$releaseFiles"
            return 1
        }
    done
    key=$(cat "$releaseFiles"/* |
          cat - <(printf '%s\n' "$(mmdebstrap --version)" "$variant" "$include" "$extension" \
                                 "${options[@]}" "${sources[@]}") |
          sha256sum | cut -c1-16)
    rm -rf "$releaseFiles"
    roots=$(cacheDirectory roots)
    tarball=$roots/debian-$release-$variant-$key.$extension
    # One maker of a root at a time: another that is making it (scripts/debian-roots, say) is
    # waited for.
    exec {lock}>"$roots/.debian-$release-$variant.lock"
    flock "$lock"
    # One made today, from this state of the mirror, or a new one, which replaces the others.
    [[ -n $(find "$tarball" -mtime -1 2>/dev/null) ]] || rm -f "$tarball"
    if [[ ! -f $tarball ]]; then
        echo "Making a Debian $release root ($variant) from $mirror" >&2
        rm -rf "$roots/debian-$release-$variant-"*
        printf '%s\n' "${sources[@]}" |
            mmdebstrap --quiet --variant="$variant" --include="$include" "${options[@]}" \
                "$suite" "${tarball%."$extension"}.new.$extension" - >&2
        mv "${tarball%."$extension"}.new.$extension" "$tarball"
    fi
    # Let go at once: a caller that goes on (scripts/debian-roots, which then prepares roots from
    # it) would hold it, and any other script, waiting for it, would wait for that one to end.
    exec {lock}>&-
    echo "$tarball"
}

# A signing key made for a test, of the user ID given, in the current GNUPGHOME, which the test
# makes and deletes: prints its fingerprint.
throwawayKey() {
    gpg --batch --quiet --passphrase '' --quick-gen-key "$1" ed25519 sign never 2>/dev/null
    gpg --batch --list-keys --with-colons "$1" 2>/dev/null |
        awk -F: '/^fpr/ && !found { print $10; found = 1 }'
}

# Starts a private virtual X server in the background, with the options every private Xvfb of
# the project takes (harness/display/xvfb-options) and these added, on a display number it picks
# itself. Sets xvfbDisplay (":N") and xvfbPid; fails, with what the server said, when it has not
# started within 30 s. stopXvfb ends it.
startXvfb() {
    local ready log number options
    mapfile -t options < <(grep -v '^#' harness/display/xvfb-options)
    log=$(mktemp)
    exec {ready}<> <(:)
    Xvfb -displayfd "$ready" "${options[@]}" "$@" >"$log" 2>&1 &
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

# Starts a private headless Weston in the background, as a Wayland desktop, in a runtime folder of
# its own, with a socket of its own and its own X display, which it starts Xwayland on at the
# first connection. Sets westonDisplay (":N"), westonPid and westonRuntime; fails, with Weston's
# log, when it has not named its X display within 10 s. stopWeston ends it.
startWeston() {
    westonRuntime=$(mktemp -d)
    chmod 700 "$westonRuntime"
    XDG_RUNTIME_DIR=$westonRuntime weston --backend=headless-backend.so --xwayland \
        --socket=wayland-varnholt --width=1280 --height=1024 --idle-time=0 \
        --log="$westonRuntime/weston.log" >/dev/null 2>&1 &
    westonPid=$!
    westonDisplay=""
    for _ in $(seq 100); do
        westonDisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
                        "$westonRuntime/weston.log" 2>/dev/null) && [[ -n $westonDisplay ]] && return 0
        kill -0 "$westonPid" 2>/dev/null || break
        sleep 0.1
    done
    echo "Weston did not start Xwayland:" >&2
    cat "$westonRuntime/weston.log" >&2
    return 1
}

stopWeston() {
    local helpers helper
    # Its helpers and Xwayland end after it, and a run must not end before them: waited for too,
    # up to 10 s each, until each has ended (a process that has ended but that nothing has reaped
    # yet counts as ended: its parent is gone).
    helpers=$(pgrep -P "$westonPid" || true)
    kill "$westonPid" 2>/dev/null || true
    wait "$westonPid" 2>/dev/null || true
    for helper in $helpers; do
        for _ in $(seq 100); do
            isRunning "$helper" || break
            sleep 0.1
        done
    done
    rm -rf "$westonRuntime"
}

# Whether process PID runs: it is there, and it has not ended (a zombie, or on its way out).
isRunning() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [[ -n $state && $state != [ZX] ]]
}

# Marks what this script starts from here on, and all that those start in turn, by a variable of
# the run's own in their environment, VARNHOLT_TEST_RUN, which nothingLeft looks for. Every X
# server, compositor, game and helper a test run starts must end with the run.
markTestRun() {
    VARNHOLT_TEST_RUN=$$-$(date +%s%N)
    export VARNHOLT_TEST_RUN
}

# Fails, naming each by its id and command line, when a process that markTestRun marked still
# runs, wherever it was re-parented. Read by bash alone: a command started for it would carry the
# mark too. A process that has ended but is not yet reaped has an empty environment.
nothingLeft() {
    local folder entry word command survivors=()
    for folder in /proc/[0-9]*; do
        while IFS= read -r -d '' entry; do
            [[ $entry == "VARNHOLT_TEST_RUN=$VARNHOLT_TEST_RUN" ]] || continue
            command=""
            while IFS= read -r -d '' word; do
                command+=" $word"
            done 2>/dev/null <"$folder/cmdline" || true
            survivors+=("${folder#/proc/}:$command")
            break
        done 2>/dev/null <"$folder/environ" || true # gone already, or not ours to read
    done
    [[ ${#survivors[@]} -gt 0 ]] || return 0
    echo "Still running after the tests that started them:" >&2
    printf "  %s\n" "${survivors[@]}" >&2
    return 1
}

# The folder of the third-party archives that the offline builds unpack (cmake/ThirdParty.cmake
# pins them): VARNHOLT_THIRD_PARTY, or the one beside the project (useRunnerInputs); exported, as
# an absolute path, for the presets that read it. Fails at once, naming the variable and the
# archive, where one is missing: the archives are trimmed copies that no download gives.
useThirdParty() {
    local archive
    useRunnerInputs
    while read -r archive; do
        [[ -n ${VARNHOLT_THIRD_PARTY:-} && -f $VARNHOLT_THIRD_PARTY/$archive ]] || {
            echo "No $archive in ${VARNHOLT_THIRD_PARTY:-no folder (none beside the project)}:" \
                 "set VARNHOLT_THIRD_PARTY to the folder of the pinned archives" \
                 "(docs/testing.md#the-pipeline-on-gitlab)" >&2
            return 1
        }
    done < <(sed -n 's/^set(VARNHOLT_[A-Z]*_ARCHIVE \(.*\))$/\1/p' cmake/ThirdParty.cmake)
    VARNHOLT_THIRD_PARTY=$(realpath "$VARNHOLT_THIRD_PARTY")
    export VARNHOLT_THIRD_PARTY
}

# The inputs that a runner's configuration gives (docs/testing.md#the-pipeline-on-gitlab),
# VARNHOLT_THIRD_PARTY and VARNHOLT_SCHEMAS, from beside the clone unless set, exported as absolute
# paths: a job run in a copy of the project of its own (--shell-isolation) has nothing beside it.
useRunnerInputs() {
    local input variable folder
    for input in VARNHOLT_THIRD_PARTY=third_party VARNHOLT_SCHEMAS=schemas; do
        variable=${input%%=*} folder=../shared/${input#*=}
        [[ -n ${!variable:-} || ! -d $folder ]] || export "$variable=$(realpath "$folder")"
    done
}

# Sums up a test run label by label, from CTest's own JUnit report of it, which each test preset
# writes into its build folder, and CTest's listing of that folder's tests with their labels:
# "NAME LABEL: N passed, N failed, N skipped".
summarizeTests() {
    local report=$1 name=$2 listing
    listing=$(mktemp)
    ctest --test-dir "$(dirname "$report")" --show-only=json-v1 >"$listing"
    cmake -D JUNIT="$report" -D LISTING="$listing" -D NAME="$name" -P cmake/TestSummary.cmake
    rm -f "$listing"
}

# gitlab-ci-local, which runs .gitlab-ci.yml's jobs on this machine, at the version that
# .ci/package-lock.json pins: installed by `npm ci` among the caches, in a folder named by the hash
# of .ci's package files, the first time (Debian's nodejs and npm first, where there is no npm).
# Sets gitlabCiLocal, the command, and gitlabCiLocalModules, the folder of its node modules, whose
# YAML reader .ci/jobs.js uses too.
useGitlabCiLocal() {
    local key folder lock
    command -v npm >/dev/null || { aptUpdate && aptGet install nodejs npm; } >&2
    # It copies the project's tracked files with rsync before each job.
    command -v rsync >/dev/null || { aptUpdate && aptGet install rsync; } >&2
    key=$(cat .ci/package.json .ci/package-lock.json | sha256sum | cut -c1-16)
    folder=$(cacheDirectory gitlab-ci-local)/$key
    exec {lock}>"$folder.lock"
    flock "$lock"
    if [[ ! -x $folder/node_modules/.bin/gitlab-ci-local ]]; then
        rm -rf "$folder" "$folder.new" # the latter half made by a run that was killed
        mkdir -p "$folder.new"
        cp .ci/package.json .ci/package-lock.json "$folder.new/"
        (cd "$folder.new" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) >&2
        mv "$folder.new" "$folder"
    fi
    exec {lock}>&-
    gitlabCiLocal=$folder/node_modules/.bin/gitlab-ci-local
    gitlabCiLocalModules=$folder/node_modules
}

# The architectures that cmake/architectures.txt lists, by name, sorted, on one line.
architectureNames() {
    grep -v '^#' cmake/architectures.txt | cut -d' ' -f1 | sort | paste -sd' '
}

# The architectures that CI builds and tests (cmake/architectures.txt's ci column), one a line,
# sorted; with RELEASE, only those that release's root builds. In a subshell, which
# keeps architectureFacts' variables from the caller.
#   testedArchitectures [RELEASE]
testedArchitectures() (
    local arch
    for arch in $(architectureNames); do
        architectureFacts "$arch"
        if [[ $archTested == yes && (-z ${1:-} || $archRelease == "$1") ]]; then
            echo "$arch"
        fi
    done
)

# What cmake/architectures.txt says of the architecture of that Debian name: sets archTriplet,
# archEmulator, archTimeFactor, archByteOrder, archRelease, archTested (yes or no) and
# archFileSays; fails for one it does not list.
architectureFacts() {
    local facts
    facts=$(grep -E "^$1[[:space:]]" cmake/architectures.txt) || {
        echo "No architecture \"$1\" in cmake/architectures.txt, which lists: $(architectureNames)" >&2
        return 1
    }
    read -r _ archTriplet archEmulator archTimeFactor archByteOrder archRelease archTested \
        archFileSays <<<"$facts"
}

# Builds the Windows installer MSI from data/varnholt.wxs for VERSION, of the zip's files in
# FOLDER, with the icon and homepage of build/windows. Its ProductCode is derived from the
# UpgradeCode and the version; its package code from that and the files. Two builds give the
# same bytes: wixl and msibuild run with the clock standing still at SOURCE_DATE_EPOCH (wixl
# ignores the variable itself), and the cabinet keeps the files' times. The clock must not run on
# from there, as plain faketime's does: the summary records when the MSI was created and saved,
# to the second, so a build that took a second longer would differ. Any warning of wixl's fails
# it: wixl drops what it does not know.
#   windowsInstaller VERSION FOLDER MSI
windowsInstaller() {
    local version=$1 folder=$2 msi=$3 homepage upgradeCode productCode packageCode clock said summary
    folder=$(realpath --relative-to=. "$folder") # wixl takes no absolute path
    # shellcheck source=/dev/null # written by the build (cmake/BuildFacts.cmake)
    homepage=$(source build/windows/build-facts.sh && echo "$homepage")
    upgradeCode=$(sed -n 's/.*UpgradeCode="\([-0-9A-F]*\)".*/\1/p' data/varnholt.wxs)
    productCode=$(uuidgen --sha1 --namespace "$upgradeCode" --name "$version")
    packageCode=$(uuidgen --sha1 --namespace "$productCode" \
                  --name "$(cd "$folder" && LC_ALL=C sha256sum -- * | sha256sum)")
    exportSourceDateEpoch
    clock=(env TZ=UTC faketime -f "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')")
    if ! said=$("${clock[@]}" wixl --arch x64 --output "$msi" -D "Version=$version" \
                -D "ProductCode=${productCode^^}" -D "Folder=$folder" \
                -D "Icon=build/windows/varnholt.ico" -D "Homepage=$homepage" data/varnholt.wxs 2>&1) ||
        [[ -n $said ]]; then
        echo "wixl: ${said:-failed}" >&2
        return 1
    fi
    # The package code, which wixl makes at random, given; the rest of the summary kept.
    summary=$(msiinfo suminfo "$msi")
    "${clock[@]}" msibuild "$msi" -s "$(sed -n 's/^Subject: //p' <<<"$summary")" \
        "$(sed -n 's/^Author: //p' <<<"$summary")" "$(sed -n 's/^Template: //p' <<<"$summary")" \
        "{${packageCode^^}}"
}
