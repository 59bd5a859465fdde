#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs for the browser (WebAssembly) on a Debian 12 machine
# and makes a static site that any web server can serve:
#
#   bash scripts/web.sh            install, qt, build, site, test, in order
#   bash scripts/web.sh qt         Qt for WebAssembly only (built once, cached)
#   bash scripts/web.sh build      builds both programs into build-web/
#   bash scripts/web.sh site       the site's folder and its zip
#   bash scripts/web.sh serve [PORT]
#                                  serves the site on 127.0.0.1 to try it
#   bash scripts/web.sh test       the browser tests, in Debian's Chromium
#   bash scripts/web.sh shots      screenshots of both pages in Chromium
#   bash scripts/web.sh bench      start-up time and size against a bare
#                                  Qt window built the same way
#
# Qt for WebAssembly is built from source once and cached under
# ~/.cache/prismaria (see scripts/qt-source.sh); everything else goes to
# build-web/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/qt-source.sh
. "$root/scripts/qt-source.sh"
# shellcheck source=scripts/packages.sh
. "$root/scripts/packages.sh"

target=wasm-emscripten
jobs=$(nproc)
build="$root/build-web"
programs="$build/programs"
site_parent="$build/site"
tests="$root/web/tests"
svg_tarball="${QT_SVG_TARBALL:-$root/../shared/third_party/$QT_SVG_TARBALL_NAME}"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)
packages=(cmake ninja-build dpkg-dev xz-utils zip gzip brotli python3
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n fonts-dejavu-core
          emscripten binaryen nodejs node-acorn chromium xvfb imagemagick)
# Debian's npm, unless a Node from elsewhere brought its own.
command -v npm >/dev/null || packages+=(npm)

# --- Debian's Emscripten as Qt expects an emsdk -----------------------------

emscripten_root=/usr/share/emscripten
# Debian's emscripten runs its Node tools with the acorn Debian installs; a
# node from elsewhere on PATH looks for it only where NODE_PATH says. emcc
# runs the python3 on PATH unless told which.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EMSDK_PYTHON=/usr/bin/python3
export EMSCRIPTEN=$emscripten_root

# Qt's configure takes Emscripten from an emsdk folder: its .emscripten
# names the compiler's folder, where it runs emcc --version and finds the
# CMake platform file. This folder gives it Debian's, by links.
make_emsdk_shim() {
    local shim=$1 inner=emscripten
    rm -rf "$shim"
    mkdir -p "$shim/$inner"
    printf "EMSCRIPTEN_ROOT = '%s'\n" "$inner" > "$shim/.emscripten"
    ln -s "$(command -v emcc)" "$shim/$inner/emcc"
    ln -s "$emscripten_root/cmake" "$shim/$inner/cmake"
}

# Only what the programs use: widgets, painting, SVG; static, as Qt for
# WebAssembly is.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
)
emscripten_version=$(cat "$emscripten_root/emscripten-version.txt" 2>/dev/null || echo none)
qt_prefix=$(qt_cache_dir "$target" "${qt_options[@]}" "emscripten $emscripten_version" "$QT_SVG_SHA256")
qt_sources="${XDG_CACHE_HOME:-$HOME/.cache}/prismaria/src-$QT_VERSION"
# Kept inside the cached Qt: its CMake files name the platform file by path.
export EMSDK="$qt_prefix/emsdk"

# Qt for WebAssembly: qtbase, then QtSvg against it, installed into the
# cache folder; a stamp marks a finished build, so an interrupted one
# starts over.
build_qt() {
    [ -f "$qt_prefix/.complete" ] && { echo "Qt for WebAssembly: $qt_prefix (cached)"; return 0; }
    local started=$SECONDS
    local work="$qt_prefix.build"
    qt_fetch_base "$qt_sources/qtbase"
    qt_unpack_svg "$qt_sources/qtsvg" "$svg_tarball"
    rm -rf "$work" "$qt_prefix"
    make_emsdk_shim "$EMSDK"
    cmake -G Ninja -S "$qt_sources/qtbase" -B "$work/qtbase" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
        "${qt_options[@]}"
    cmake --build "$work/qtbase" --parallel "$jobs"
    cmake --install "$work/qtbase"
    cmake -G Ninja -S "$qt_sources/qtsvg" -B "$work/qtsvg" \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    cmake --build "$work/qtsvg" --parallel "$jobs"
    cmake --install "$work/qtsvg"
    cp -r "$qt_sources/qtbase/LICENSES" "$qt_prefix/LICENSES"
    rm -rf "$work"
    touch "$qt_prefix/.complete"
    echo "Qt for WebAssembly built in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s: $qt_prefix"
}

# --- Both programs ---------------------------------------------------------

# Both programs, and the bare window the benchmark measures them against,
# with Qt's own CMake wrapper for WebAssembly.
build_project() {
    local started=$SECONDS
    "$qt_prefix/bin/qt-cmake" -G Ninja -S "$root" -B "$programs" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPRISMARIA_BENCHMARKS=OFF
    cmake --build "$programs" --parallel "$jobs"
    "$qt_prefix/bin/qt-cmake" -G Ninja -S "$root/web/bare" -B "$build/bare" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build/bare" --parallel "$jobs"
    echo "Browser build: $(( SECONDS - started )) s"
}

# --- The site ---------------------------------------------------------------

project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$programs/CMakeCache.txt"
}

site_name() { echo "prismaria-$(project_version)-web"; }

# A layout constant of a program, read from its header.
layout_constant() {
    sed -n "s/^inline constexpr int $2 = \([0-9]*\);.*/\1/p" "$root/$1"
}

# The menu bar's height in DejaVu Sans at 9 points, as Fusion draws it, its
# line beneath included (the browser tests measure it):
# each program's window is its drawing plus the menu bar.
readonly menu_bar_pixels=19

# A program's page from the template: its title, its code's size for the
# progress bar, and the size it keeps.
program_page() {
    local folder=$1 program=$2 title=$3 icon=$4 width=$5 height=$6
    sed -e "s|@TITLE@|$title|g" -e "s|@PROGRAM@|$program|g" -e "s|@ICON@|$icon|g" \
        -e "s|@WASM_BYTES@|$(stat -c %s "$folder/$program.wasm")|g" \
        -e "s|@MIN_WIDTH@|$width|g" -e "s|@MIN_HEIGHT@|$((height + menu_bar_pixels))|g" \
        "$root/web/site/program.html.in" > "$folder/$program.html"
}

# Copies a program's code into FOLDER and writes its page.
stage_program() {
    local folder=$1 built=$2 program=$3
    shift 3
    cp "$built/$program.js" "$built/$program.wasm" "$folder/"
    program_page "$folder" "$program" "$@"
}

# The site's files into FOLDER: the front page, one page per program, the
# loader, the icons, the text for teachers and the licences.
stage_site() {
    local folder=$1
    rm -rf "$folder"
    mkdir -p "$folder/llicencies"
    cp "$root/web/site/index.html" "$root/web/site/arrencada.js" "$root/web/site/estil.css" \
       "$root/web/site/tintquiz2.svg" "$root/web/site/LLEGIU-ME.txt" "$folder/"
    cp "$root/bench/pictures/icon.svg" "$folder/prismaria2.svg"
    cp "$programs/bench/qtloader.js" "$folder/"
    stage_program "$folder" "$programs/bench" prismaria2 "Prismaria 2" prismaria2.svg \
        "$(layout_constant bench/layout.h kDesignedWidth)" "$(layout_constant bench/layout.h kDesignedHeight)"
    stage_program "$folder" "$programs/exercises" tintquiz2 "Mescla additiva de colors" tintquiz2.svg \
        "$(layout_constant exercises/layout.h kClientWidth)" "$(layout_constant exercises/layout.h kClientHeight)"
    cp /usr/share/common-licenses/GPL-3 "$folder/llicencies/Prismaria-GPL-3.txt"
    cp "$qt_prefix/LICENSES/LGPL-3.0-only.txt" "$folder/llicencies/Qt-LGPL-3.0.txt"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$folder/llicencies/DejaVu-fonts.txt"
}

make_site() {
    local name
    name=$(site_name)
    rm -rf "$site_parent"
    stage_site "$site_parent/$name"
    (cd "$site_parent" && rm -f "$build/$name.zip" && zip -q -r -X "$build/$name.zip" "$name")
    echo "Site: $site_parent/$name, zip $build/$name.zip, $(du -k "$build/$name.zip" | cut -f1) kB"
    (cd "$site_parent/$name" && find . -type f -printf '%8s  %P\n' | sort -k2)
}

site_folder() { echo "$site_parent/$(site_name)"; }

# The site with the bare window's page beside the programs', for the
# benchmark only.
stage_bench_site() {
    local folder="$build/bench-site"
    stage_site "$folder"
    stage_program "$folder" "$build/bare" bare_window "Finestra" prismaria2.svg 0 0
    echo "$folder"
}

# --- In Chromium ---------------------------------------------------------------

# The test scripts' Node packages, as the lock file pins them; Puppeteer
# drives Debian's Chromium and downloads no browser of its own.
node_packages() {
    [ -d "$tests/node_modules" ] && [ "$tests/node_modules/.package-lock.json" -nt "$tests/package-lock.json" ] \
        && return 0
    (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

in_chromium() {
    node_packages
    CHROMIUM=${CHROMIUM:-/usr/bin/chromium} SERVER="$root/web/serve.py" node "$tests/$1" "${@:2}"
}

case "${1:-all}" in
qt)
    install_missing "${packages[@]}"
    build_qt
    ;;
build)
    build_project
    ;;
site)
    make_site
    ;;
serve)
    echo "Serving $(site_folder); Ctrl+C ends it."
    exec python3 "$root/web/serve.py" "$(site_folder)" "${2:-8000}"
    ;;
test)
    in_chromium run-tests.mjs "$(site_folder)" "$build/test-shots"
    ;;
shots)
    in_chromium shots.mjs "$(site_folder)" "$build/screenshots"
    ;;
bench)
    in_chromium bench.mjs "$(stage_bench_site)"
    ;;
all)
    install_missing "${packages[@]}"
    build_qt
    build_project
    make_site
    in_chromium run-tests.mjs "$(site_folder)" "$build/test-shots"
    ;;
*)
    echo "usage: $0 [qt|build|site|serve [PORT]|test|shots|bench]" >&2
    exit 2
    ;;
esac
