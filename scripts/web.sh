#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs for the browser (WebAssembly) on a Debian 12 machine
# and makes a static site that any web server can serve:
#
#   bash scripts/web.sh            install, qt, build, site, test, in order
#   bash scripts/web.sh qt         Qt for WebAssembly only (built once, cached)
#   bash scripts/web.sh qt-folder  prints the folder of that cached Qt
#                                  (installing Emscripten first: its
#                                  version is part of the folder's name)
#   bash scripts/web.sh build      builds both programs into build-web/
#   bash scripts/web.sh site       the site's folder and its zip
#   bash scripts/web.sh serve [PORT]
#                                  serves the site on 127.0.0.1 to try it
#   bash scripts/web.sh test       the browser tests in Debian's Chromium with
#                                  WebGL and without, in Firefox ESR without,
#                                  and in WebKitGTK, then test-orca
#   bash scripts/web.sh test-orca  both pages in Chromium, then Firefox, in a
#                                  desktop session of their own, read by the
#                                  screen reader Orca
#   bash scripts/web.sh shots      screenshots of both pages in Chromium, with
#                                  WebGL and without
#   bash scripts/web.sh perf [--report-only]
#                                  start-up time and size against a bare
#                                  Qt window built the same way, and a
#                                  click's redraw, in Chromium with WebGL
#                                  and without; fails when over budget
#                                  unless --report-only
#
# Qt for WebAssembly is built from source once and cached under
# ~/.cache/prismaria (see scripts/cross-build.sh); everything else goes to
# build-web/.
set -euo pipefail

# shellcheck source=scripts/cross-build.sh
. "$(dirname "${BASH_SOURCE[0]}")/cross-build.sh"

target=wasm-emscripten
build="$root/build-web"
programs="$build/programs"
site_parent="$build/site"
tests="$root/web/tests"
packages=("${cross_packages[@]}" gzip brotli python3 fonttools patch emscripten binaryen nodejs node-acorn chromium
          firefox-esr webkit2gtk-driver xvfb imagemagick librsvg2-bin x11-utils openbox xdotool dbus dbus-x11 at-spi2-core python3-pyatspi orca)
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
# WebAssembly is. A static Qt's linker already drops what nothing calls;
# what is turned off here is what Qt's own code would still reach (a style
# or the accessibility factory asking whether a widget is a calendar, a
# widget's paint path asking for a graphics effect, the default image
# plugins), so that a pupil does not download it.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
    -DFEATURE_optimize_size=ON
)
# Each of these was built off and the browser tests passed without it.
qt_unused_features=(
    jpeg gif ico movie imageformat_ppm imageformat_xbm pdf
    textmarkdownreader textmarkdownwriter textodfwriter
    graphicsview graphicseffect
    calendarwidget datetimeedit dial lcdnumber fontcombobox keysequenceedit
    colordialog filedialog fontdialog inputdialog progressdialog errormessage wizard
    mdiarea dockwidget toolbox splashscreen commandlinkbutton splitter
    listwidget treewidget tablewidget columnview datawidgetmapper undoview
    syntaxhighlighter scroller
)
for feature in "${qt_unused_features[@]}"; do
    qt_options+=("-DFEATURE_$feature=OFF")
done
# qtbase's patches for the browser, kept in web/qt-patches/ (web/README.md
# says what each does), in the order they apply: the drawing without WebGL
# is written against the compositor as the others leave it.
qt_patches=("$root"/web/qt-patches/{widgets-only-fusion-images,wasm-no-bundled-fonts,wasm-zoom-canvas-pixels,wasm-modal-activation,wasm-canvas-2d,wasm-clipboard-permissions}.patch)
for patch_file in "$root"/web/qt-patches/*.patch; do
    [[ " ${qt_patches[*]} " == *" $patch_file "* ]] \
        || { echo "$patch_file is missing from the list of patches in $0" >&2; exit 1; }
done

# The cache folder of Qt for WebAssembly. Its key holds Emscripten's
# version, so it is made only once Emscripten is installed: a key made
# before would name a folder that no later run asks for.
web_qt_prefix() {
    local version_file="$emscripten_root/emscripten-version.txt"
    [ -f "$version_file" ] || { echo "Emscripten is not installed: bash scripts/web.sh qt installs it" >&2; return 1; }
    qt_cache_dir "$target" "${qt_options[@]}" "emscripten $(cat "$version_file")" "$QT_SVG_SHA256" \
        "$(cat "${qt_patches[@]}")"
}

# Sets qt_prefix, and EMSDK kept inside it: the cached Qt's CMake files
# name Emscripten's platform file by that path.
use_web_qt() {
    qt_prefix=$(web_qt_prefix)
    export EMSDK="$qt_prefix/emsdk"
}

prepare_qt_prefix() { make_emsdk_shim "$EMSDK"; }

build_web_qt() {
    build_qt "Qt for WebAssembly" "$qt_prefix" "${qt_options[@]}"
}

# --- Both programs ---------------------------------------------------------

# Both programs, with Qt's own CMake wrapper for WebAssembly.
build_project() {
    local started=$SECONDS
    "$qt_prefix/bin/qt-cmake" -G Ninja -S "$root" -B "$programs" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPRISMARIA_PERF=OFF
    cmake --build "$programs" --parallel "$jobs"
    echo "Browser build: $(( SECONDS - started )) s"
}

# The bare window the benchmark measures the programs against, built the
# same way.
build_bare() {
    "$qt_prefix/bin/qt-cmake" -G Ninja -S "$root/web/bare" -B "$build/bare" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build/bare" --parallel "$jobs"
}

# --- The site ---------------------------------------------------------------

site_name() { echo "prismaria-$(project_version "$programs")-web"; }

# A layout constant of a program, read from its header.
layout_constant() {
    sed -n "s/^inline constexpr int $2 = \([0-9]*\);.*/\1/p" "$root/$1"
}

# The menu bar's height in DejaVu Sans at 9 points, as Fusion draws it, its
# line beneath included (the browser tests measure it):
# each program's window is its drawing plus the menu bar.
readonly menu_bar_pixels=19

# A program's page from the template: its title, the module it runs in
# and that module's size for the progress bar, and the size it keeps.
program_page() {
    local folder=$1 module=$2 program=$3 title=$4 icon=$5 width=$6 height=$7
    sed -e "s|@TITLE@|$title|g" -e "s|@PROGRAM@|$program|g" -e "s|@MODULE@|$module|g" -e "s|@ICON@|$icon|g" \
        -e "s|@WASM_BYTES@|$(stat -c %s "$folder/$module.wasm")|g" \
        -e "s|@MIN_WIDTH@|$width|g" -e "s|@MIN_HEIGHT@|$((height + menu_bar_pixels))|g" \
        "$root/web/site/program.html.in" > "$folder/$program.html"
}

# Copies a built module's code (.js and .wasm) into FOLDER.
stage_module() {
    local folder=$1 built=$2 module=$3
    cp "$built/$module.js" "$built/$module.wasm" "$folder/"
}

# The site's languages (scripts/languages.py), as the browser build lists
# them: "codes", "script", or "text CODE CATALAN" for one text of the pages
# in a language.
site_languages() {
    python3 "$root/scripts/languages.py" "$programs/languages.txt" "$@"
}

# A program as an app to install, with its icon as the PNGs that tablets
# and phones ask for, rendered from its SVG: a web app manifest for each
# language, named and starting in it (Catalan's has no language in its
# file's name).
program_app() {
    local folder=$1 program=$2 title=$3 icon=$4 size code manifest query
    for size in 192 512; do
        rsvg-convert -w "$size" -h "$size" -o "$folder/$program-$size.png" "$folder/$icon"
    done
    for code in $(site_languages codes); do
        manifest=$program-$code.webmanifest query="?lang=$code"
        [ "$code" = ca ] && manifest=$program.webmanifest query=
        sed -e '/^\/\//d' -e "s|@TITLE@|$(site_languages text "$code" "$title")|g" -e "s|@PROGRAM@|$program|g" \
            -e "s|@ICON@|$icon|g" -e "s|@LANG@|$code|g" -e "s|@QUERY@|$query|g" \
            "$root/web/site/program.webmanifest.in" > "$folder/$manifest"
    done
}

# The module that holds both programs.
readonly web_module=programs

# The site's files into FOLDER: the front page, one page per program, both
# running the one module, the loader, the icons, the text for teachers and
# the licences.
stage_site() {
    local folder=$1
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$root/web/site/index.html" "$root/web/site/arrencada.js" "$root/web/site/estil.css" \
       "$root/web/site/textos.js" "$root/web/site/tintquiz2.svg" \
       "$root/web/site/LLEGIU-ME.txt" "$root/web/site/LEEME.txt" "$root/web/site/README.txt" "$folder/"
    site_languages script > "$folder/llengues.js"
    cp "$root/bench/pictures/icon.svg" "$folder/prismaria2.svg"
    cp "$programs/web/qtloader.js" "$folder/"
    stage_module "$folder" "$programs/web" "$web_module"
    program_page "$folder" "$web_module" prismaria2 "Prismaria 2" prismaria2.svg \
        "$(layout_constant bench/layout.h kDesignedWidth)" "$(layout_constant bench/layout.h kDesignedHeight)"
    program_app "$folder" prismaria2 "Prismaria 2" prismaria2.svg
    program_page "$folder" "$web_module" tintquiz2 "Mescla additiva de colors" tintquiz2.svg \
        "$(layout_constant exercises/layout.h kClientWidth)" "$(layout_constant exercises/layout.h kClientHeight)"
    program_app "$folder" tintquiz2 "Mescla additiva de colors" tintquiz2.svg
    copy_licences "$folder" "$qt_prefix"
}

# The service worker that keeps the site in FOLDER for use without a
# network (web/site/sense-xarxa.js.in): the list of files to keep is what
# the folder holds, each with its SHA-256, and the cache's name is the
# site's version and a digest of that list, so that any change of a file
# makes a new cache, which replaces the old one whole.
offline_worker() {
    local folder=$1 version=$2 listing files digest
    listing=$(cd "$folder" && find . -type f ! -name sense-xarxa.js -printf '%P\n' | LC_ALL=C sort \
        | while read -r file; do
              [[ $file =~ ^[A-Za-z0-9._/-]+$ ]] || { echo "A site file's name the worker cannot list: $file" >&2; exit 1; }
              printf '%s %s\n' "$(sha256sum "$file" | cut -d' ' -f1)" "$file"
          done)
    digest=$(printf '%s\n' "$listing" | sha256sum | cut -c1-12)
    files=$(printf '%s\n' "$listing" | sed 's|^\([0-9a-f]*\) \(.*\)$|  ["\2", "\1"],|')
    awk -v version="$version-$digest" -v files="[\n$files\n]" \
        '{ gsub(/@VERSION@/, version); gsub(/@FILES@/, files); print }' \
        "$root/web/site/sense-xarxa.js.in" > "$folder/sense-xarxa.js"
}

make_site() {
    local name
    name=$(site_name)
    rm -rf "$site_parent"
    stage_site "$site_parent/$name"
    offline_worker "$site_parent/$name" "$name"
    echo "Site: $site_parent/$name"
    make_zip "$site_parent" "$name" "$build/$name.zip"
}

site_folder() { echo "$site_parent/$(site_name)"; }

# The site with the bare window's page beside the programs', for the
# benchmark only, with its own offline copy, from which the benchmark also
# starts each page.
stage_perf_site() {
    local folder="$build/perf-site"
    stage_site "$folder"
    stage_module "$folder" "$build/bare" bare_window
    program_page "$folder" bare_window bare_window "Finestra" prismaria2.svg 0 0
    offline_worker "$folder" perf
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

# in_browser ENGINE WEBGL SCRIPT ARGS...: a test script in one engine
# (chromium, firefox or webkit), with WebGL (webgl) or started as a browser
# without it (none). Where the browser needs a window, it gets a virtual
# display of its own; headless, it gets none.
in_browser() {
    local engine=$1 webgl=$2
    shift 2
    node_packages
    local run=(env ENGINE="$engine" WEBGL="$webgl" SERVER="$root/web/serve.py"
               CHROMIUM="${CHROMIUM:-/usr/bin/chromium}" FIREFOX="${FIREFOX:-/usr/bin/firefox-esr}"
               node "$tests/$1" "${@:2}")
    # Headless: Chromium with WebGL in software, and Firefox, which has no
    # WebGL there. In a window: Chromium with no flags, as on a machine
    # without a usable GPU (no WebGL), Firefox with WebGL, and WebKit, on a
    # screen larger than the largest page a test asks for.
    if [ "$engine/$webgl" = chromium/webgl ] || [ "$engine/$webgl" = firefox/none ]; then
        env -u DISPLAY "${run[@]}"
    else
        xvfb-run --auto-servernum --server-args="-screen 0 2400x1600x24 -nolisten tcp" "${run[@]}"
    fi
}

# The browser tests in each engine and way of drawing, each run's summary
# last: Chromium with and without WebGL (Qt then draws through the canvas's
# 2D context), Firefox headless, where it has none, and WebKit. (Firefox
# with WebGL, in_browser firefox webgl, draws as Chromium does; Orca reads
# its pages in test-orca.)
browser_tests() {
    local run engine webgl
    for run in chromium/webgl chromium/none firefox/none webkit/webgl; do
        engine=${run%/*} webgl=${run#*/}
        in_browser "$engine" "$webgl" run-tests.mjs "$(site_folder)" "$build/test-shots-$engine-$webgl"
    done
}

# Both pages as a screen reader's user meets them: Chromium with Orca in a
# desktop session of their own, as the desktop programs' screen-reader test.
with_orca() {
    "$root/desktop/tests/session/desktop-session.sh" /usr/bin/python3 "$tests/orca_speaks.py" "$(site_folder)"
}

case "${1:-all}" in
qt)
    install_missing "${packages[@]}"
    use_web_qt
    build_web_qt
    ;;
qt-folder)
    install_missing "${packages[@]}"
    web_qt_prefix
    ;;
build)
    use_web_qt
    build_project
    ;;
site)
    use_web_qt
    make_site
    ;;
serve)
    echo "Serving $(site_folder); Ctrl+C ends it."
    exec python3 "$root/web/serve.py" "$(site_folder)" "${2:-8000}"
    ;;
test)
    browser_tests
    with_orca
    ;;
test-orca)
    with_orca
    ;;
shots)
    in_browser chromium webgl shots.mjs "$(site_folder)" "$build/screenshots"
    in_browser chromium none shots.mjs "$(site_folder)" "$build/screenshots-no-webgl"
    ;;
perf)
    use_web_qt
    build_bare
    perf_site=$(stage_perf_site)
    in_browser chromium webgl perf.mjs "$perf_site" "${@:2}"
    in_browser chromium none perf.mjs "$perf_site" "${@:2}"
    ;;
all)
    install_missing "${packages[@]}"
    use_web_qt
    build_web_qt
    build_project
    make_site
    browser_tests
    with_orca
    ;;
*)
    echo "usage: $0 [qt|qt-folder|build|site|serve [PORT]|test|test-orca|shots|perf]" >&2
    exit 2
    ;;
esac
