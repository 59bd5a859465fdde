# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # variables for the scripts that source this
# Sourced by the scripts that build both programs for another target
# (scripts/windows.sh, scripts/web.sh): the steps they share. Sourcing it
# sets root (the checkout), jobs, multiarch and cross_packages (what every
# such build installs), and install_missing (scripts/packages.sh).
#
#   qt_cache_dir TARGET INPUT...    the cache folder of the Qt built for
#                                   TARGET from those inputs (its key)
#   cmake_code_of FILE              a CMake file without its comments, as
#                                   an input of a key
#   qt_fetch_base DEST              qtbase's source from Debian's qt6-base
#   qt_unpack_svg DEST              QtSvg's source from third_party/
#   build_qt LABEL PREFIX OPTION... Qt (qtbase, then QtSvg) built with those
#                                   qtbase options and installed in PREFIX,
#                                   once: a finished build is reused; the
#                                   patches in qt_patches, if any, applied
#                                   to qtbase first
#   project_version BUILD           the project's version, from a build folder
#   copy_licences FOLDER QT_PREFIX  the programs', Qt's and the fonts' licences
#   make_zip PARENT NAME ZIP        ZIP made of the folder PARENT/NAME
#
# Qt's sources are Qt 6.4.2, the version Debian 12's own Qt tools are, so
# that those tools serve as the host tools of the cross builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
. "$root/scripts/packages.sh"

jobs=$(nproc)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)
# The build machine's Qt tools (moc, rcc, lupdate and lrelease) work for
# every target.
cross_packages=(cmake ninja-build dpkg-dev xz-utils zip
                qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools
                qt6-translations-l10n fonts-dejavu-core)

QT_VERSION=6.4.2
QT_SVG_TARBALL=$root/third_party/qtsvg-everywhere-src-$QT_VERSION.tar.xz
QT_SVG_SHA256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
QT_DEBIAN_SOURCES=/etc/apt/sources.list.d/debian.sources
qt_cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/prismaria"
qt_sources="$qt_cache_root/src-$QT_VERSION"
qt_patches=() # set by a platform script that patches qtbase

# One folder per Qt version, target and set of inputs: any change to the
# options (or to the files that shape the build, passed in as inputs too)
# gives a new key, so a stale build is never reused.
qt_cache_dir() {
    local target=$1
    shift
    local key
    key=$(printf '%s\n' "$@" | sha256sum | cut -c1-12)
    printf '%s/qt-%s-%s-%s\n' "$qt_cache_root" "$QT_VERSION" "$target" "$key"
}

# The part of a CMake file that shapes a build: its lines without comments
# and blank lines, so that a changed comment does not throw a cache away.
cmake_code_of() {
    sed -e 's/^[[:space:]]*#.*$//' -e '/^[[:space:]]*$/d' "$1"
}

# Debian's qt6-base source package, fetched with apt from a private copy of
# the system's Debian sources turned into deb-src entries; the system's own
# apt configuration is left as it is. apt checks the signed indexes and the
# source files' checksums. Unpacks into DEST (qtbase's top folder).
qt_fetch_base() {
    local dest=$1
    [ -f "$dest/CMakeLists.txt" ] && return 0
    local work
    work=$(mktemp -d)
    chmod 755 "$work" # apt downloads as its own unprivileged user
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
    sed 's/^Types: deb$/Types: deb-src/' "$QT_DEBIAN_SOURCES" > "$work/deb-src.sources"
    local apt_options=(-o "Dir::Etc::sourcelist=$work/deb-src.sources" -o Dir::Etc::sourceparts=-
                       -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache")
    apt-get "${apt_options[@]}" update -qq
    # The very version of the host tools, so that both halves agree.
    local version
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
    case $version in "$QT_VERSION"*) ;; *) echo "qt6-base-dev-tools is $version, not $QT_VERSION" >&2; return 1 ;; esac
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$version")
    local unpacked
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "qt6-base-$QT_VERSION*" | head -n 1)
    [ -n "$unpacked" ] || { echo "qt6-base's source was not unpacked" >&2; return 1; }
    mkdir -p "$(dirname "$dest")"
    rm -rf "$dest"
    mv "$unpacked" "$dest"
    rm -rf "$work"
}

# QtSvg's source from the project's tarball, unpacked into DEST only when
# the tarball is the one whose checksum we know.
qt_unpack_svg() {
    local dest=$1
    [ -f "$dest/CMakeLists.txt" ] && return 0
    echo "$QT_SVG_SHA256  $QT_SVG_TARBALL" | sha256sum --check --quiet - \
        || { echo "$QT_SVG_TARBALL does not have the expected sha256" >&2; return 1; }
    mkdir -p "$dest"
    tar -xJf "$QT_SVG_TARBALL" -C "$dest" --strip-components=1
}

# qtbase's source with the patches in qt_patches applied, for one build:
# a copy made of hard links, so that it costs no room, in which patch
# writes each file it changes anew; the shared source stays as it is.
# Prints the source folder to build.
patched_qtbase() {
    local work=$1
    if [ ${#qt_patches[@]} -eq 0 ]; then
        echo "$qt_sources/qtbase"
        return 0
    fi
    cp -al "$qt_sources/qtbase" "$work/qtbase-src"
    local patch_file
    for patch_file in "${qt_patches[@]}"; do
        patch --quiet --forward --no-backup-if-mismatch -p1 -d "$work/qtbase-src" < "$patch_file" >&2
    done
    echo "$work/qtbase-src"
}

# Qt for the target: qtbase with the given options, then QtSvg against it,
# installed into PREFIX. A stamp marks a finished build, so an interrupted
# one starts over. A platform script may define prepare_qt_prefix, which
# runs in the emptied PREFIX before qtbase is configured, and qt_patches,
# the patches applied to qtbase (their text belongs in the cache key).
build_qt() {
    local label=$1 prefix=$2
    shift 2
    [ -f "$prefix/.complete" ] && { echo "$label: $prefix (cached)"; return 0; }
    local started=$SECONDS
    local work="$prefix.build"
    qt_fetch_base "$qt_sources/qtbase"
    qt_unpack_svg "$qt_sources/qtsvg"
    rm -rf "$work" "$prefix"
    mkdir -p "$prefix" "$work"
    local qtbase_source
    qtbase_source=$(patched_qtbase "$work")
    if declare -F prepare_qt_prefix >/dev/null; then
        prepare_qt_prefix
    fi
    cmake -G Ninja -S "$qtbase_source" -B "$work/qtbase" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        "$@"
    cmake --build "$work/qtbase" --parallel "$jobs"
    cmake --install "$work/qtbase"
    cmake -G Ninja -S "$qt_sources/qtsvg" -B "$work/qtsvg" \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    cmake --build "$work/qtsvg" --parallel "$jobs"
    cmake --install "$work/qtsvg"
    cp -r "$qt_sources/qtbase/LICENSES" "$prefix/LICENSES"
    rm -rf "$work"
    touch "$prefix/.complete"
    echo "$label built in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s: $prefix"
}

project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# The licences that go with the programs into FOLDER/llicencies: the
# programs' own, Qt's (QtSvg's is the same LGPL 3) and the fonts'.
copy_licences() {
    local folder=$1 qt_prefix=$2
    mkdir -p "$folder/llicencies"
    cp "$root/LICENSES/GPL-3.0-or-later.txt" "$folder/llicencies/Prismaria-GPL-3.txt"
    cp "$qt_prefix/LICENSES/LGPL-3.0-only.txt" "$folder/llicencies/Qt-LGPL-3.0.txt"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$folder/llicencies/DejaVu-fonts.txt"
}

# ZIP made of PARENT/NAME, holding the folder NAME; prints its size and
# the files it holds.
make_zip() {
    local parent=$1 name=$2 zip=$3
    (cd "$parent" && rm -f "$zip" && zip -q -r -X "$zip" "$name")
    echo "Zip: $zip, $(du -k "$zip" | cut -f1) kB"
    (cd "$parent" && find "$name" -type f -printf '%8s  %p\n' | sort -k2)
}
