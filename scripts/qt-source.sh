# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # variables for the scripts that source this
# Sourced by the scripts that build Qt for another target (scripts/windows.sh,
# and later the browser build): where Qt's sources come from and where a
# finished Qt build is cached.
#
#   qt_cache_dir TARGET OPTION...    prints the cache folder for that build
#   qt_fetch_base DEST               qtbase's source from Debian's qt6-base
#   qt_unpack_svg DEST               QtSvg's source from shared/third_party
#
# Both sources are Qt 6.4.2, the version Debian 12's own Qt tools are, so
# that those tools serve as the host tools of the cross builds.

QT_VERSION=6.4.2
QT_SVG_TARBALL_NAME=qtsvg-everywhere-src-$QT_VERSION.tar.xz
QT_SVG_SHA256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
QT_DEBIAN_SOURCES=/etc/apt/sources.list.d/debian.sources

# One folder per Qt version, target and set of options: any change to the
# options (or to the files that shape the build, passed in as options too)
# gives a new key, so a stale build is never reused.
qt_cache_dir() {
    local target=$1
    shift
    local key
    key=$(printf '%s\n' "$@" | sha256sum | cut -c1-12)
    printf '%s/prismaria/qt-%s-%s-%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}" "$QT_VERSION" "$target" "$key"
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

# The part of a CMake file that shapes a build: its lines without comments
# and blank lines, so that a changed comment does not throw a cache away.
cmake_code_of() {
    sed -e 's/^[[:space:]]*#.*$//' -e '/^[[:space:]]*$/d' "$1"
}

# QtSvg's source from the project's third-party folder, unpacked into DEST
# only when the tarball is the one whose checksum we know.
qt_unpack_svg() {
    local dest=$1 tarball=$2
    [ -f "$dest/CMakeLists.txt" ] && return 0
    echo "$QT_SVG_SHA256  $tarball" | sha256sum --check --quiet - \
        || { echo "$tarball does not have the expected sha256" >&2; return 1; }
    mkdir -p "$dest"
    tar -xJf "$tarball" -C "$dest" --strip-components=1
}
