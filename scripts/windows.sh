#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds both programs for 64-bit Windows on a Debian 12 machine, tests them
# under Wine and packs them into a zip that runs where it is unzipped:
#
#   bash scripts/windows.sh            all of the below, in order
#   bash scripts/windows.sh qt         Qt for Windows only (built once, cached)
#   bash scripts/windows.sh qt-folder  prints the folder of that cached Qt
#   bash scripts/windows.sh build      cross-builds both programs and the tests
#   bash scripts/windows.sh test [CTEST OPTIONS]
#                                      runs the tests under Wine
#   bash scripts/windows.sh zip        makes the zip
#   bash scripts/windows.sh shots      screenshots of both windows in each
#                                      language, from the unzipped folder
#                                      under Wine; with LINUX_BUILD=<build
#                                      folder>, of the Linux programs too,
#                                      to compare
#
# Qt for Windows is built from source once and cached under
# ~/.cache/prismaria (see scripts/cross-build.sh); everything else goes to
# build-windows/.
set -euo pipefail

# shellcheck source=scripts/cross-build.sh
. "$(dirname "${BASH_SOURCE[0]}")/cross-build.sh"

target=x86_64-w64-mingw32
build="$root/build-windows"
cross="$build/cross"
host_tools="$build/host"
shots="$build/screenshots"
screen=1280x1024x24
toolchain="$root/windows/toolchain-mingw-w64.cmake"
packages=("${cross_packages[@]}" g++-mingw-w64-x86-64-posix wine wine64 xvfb openbox xdotool imagemagick)

# Only what the programs use: widgets, painting, SVG. OpenGL off takes
# dynamicgl with it (the Windows platform plugin of 6.4.2 does not compile
# otherwise); Debian's source has no wintab.h, hence tabletevent off. The
# programs draw in Fusion and read no pictures but SVG and no rich text: no
# Windows Vista style, no JPEG, GIF or ICO readers, no Markdown or ODF,
# and no Direct2D platform plugin (direct2d1_1). Direct2D itself stays on:
# in 6.4.2 the DirectWrite font engine, which writes the captions, is built
# only with it (GDI's would measure them otherwise). The third-party
# libraries are Qt's bundled ones.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
    -DFEATURE_direct2d1_1=OFF -DFEATURE_style_windowsvista=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF
)
qt_prefix=$(qt_cache_dir "$target" "${qt_options[@]}" "$(cmake_code_of "$toolchain" | sha256sum)" "$QT_SVG_SHA256")

build_windows_qt() {
    build_qt "Qt for Windows" "$qt_prefix" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}"
}

# The build machine's icon tools, then both programs and the tests for
# Windows; the tests run through windows/wine-test.sh.
build_project() {
    local started=$SECONDS
    cmake -G Ninja -S "$root/buildtools" -B "$host_tools" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$host_tools" --parallel "$jobs"
    cmake -G Ninja -S "$root" -B "$cross" \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DPRISMARIA_PERF=OFF \
        -DPRISMARIA_HOST_TOOLS="$host_tools" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/windows/wine-test.sh"
    cmake --build "$cross" --parallel "$jobs"
    echo "Cross build: $(( SECONDS - started )) s"
}

# --- What a program needs beside it ---------------------------------------

objdump_tool=$target-objdump
runtime_dlls=(libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
# The programs draw in Qt's own Fusion style (toolkit/look/), so no
# style plugin; the bench's window icon is an SVG.
qt_plugins=(platforms/qwindows.dll iconengines/qsvgicon.dll)
test_plugins=(platforms/qoffscreen.dll) # the tests' platform
# The programs' languages, as the build lists them, and a text of the
# pages in one of them (scripts/languages.py).
program_languages() { python3 "$root/scripts/languages.py" "$cross/languages.txt" codes; }
text_in() { python3 "$root/scripts/languages.py" "$cross/languages.txt" text "$@"; }
fonts=(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

# The DLL a name stands for, among Qt's and the MinGW runtime's; none for
# Windows' own.
dll_path() {
    local name=$1
    if [ -f "$qt_prefix/bin/$name" ]; then
        echo "$qt_prefix/bin/$name"
    elif printf '%s\n' "${runtime_dlls[@]}" | grep -qixF "$name"; then
        readlink -f "$("$target-g++-posix" -print-file-name="$name")"
    fi
}

# Copies into FOLDER every DLL that the given programs and plugins load,
# and every DLL those load in turn.
copy_dlls() {
    local folder=$1
    shift
    local queue=("$@") seen=" " file name found
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r name; do
            case $seen in *" $name "*) continue ;; esac
            seen+="$name "
            found=$(dll_path "$name")
            [ -n "$found" ] || continue
            cp "$found" "$folder/"
            queue+=("$found")
        done < <("$objdump_tool" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
    done
}

# Puts beside the programs in FOLDER what they need to run: DLLs, plugins,
# qt.conf (Qt's paths relative to the program, so that Qt's translations,
# which the build put in translations/, are found there) and the fonts.
stage_runtime() {
    local folder=$1
    shift
    local plugins=("$@") plugin
    mkdir -p "$folder/translations" "$folder/fonts"
    if ! [ "$folder" -ef "$cross/bin" ]; then
        cp "$cross/bin/translations/"*.qm "$folder/translations/"
    fi
    for plugin in "${plugins[@]}"; do
        mkdir -p "$folder/$(dirname "$plugin")"
        cp "$qt_prefix/plugins/$plugin" "$folder/$plugin"
    done
    copy_dlls "$folder" "$folder"/*.exe "${plugins[@]/#/$folder/}"
    printf '[Paths]\r\nPrefix = .\r\n' > "$folder/qt.conf"
    cp "${fonts[@]}" "$folder/fonts/"
}

# --- Wine on a virtual display --------------------------------------------

xvfb_pid=
# Starts Xvfb on a free display and a Wine prefix of the build's own.
start_display() {
    local number="$build/display-number"
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number" 2>/dev/null &
    xvfb_pid=$!
    trap stop_display EXIT
    local waited=0
    until [ -s "$number" ]; do
        sleep 0.2
        waited=$((waited + 1))
        [ $waited -lt 50 ] || { echo "Xvfb did not start" >&2; return 1; }
    done
    DISPLAY=":$(head -n 1 "$number")"
    export DISPLAY
    export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    # Wine's server and services up before the first test, not raced by two.
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wineboot --init 2>/dev/null
    # A program that crashes ends at once, failing its test, instead of
    # waiting in Wine's debugger until the test times out.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d "" /f \
        >/dev/null 2>&1 </dev/null
}

stop_display() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

run_tests() {
    stage_runtime "$cross/bin" "${qt_plugins[@]}" "${test_plugins[@]}"
    # The tests' offscreen platform looks for fonts in Qt's own folder only;
    # given the DejaVu fonts beside them, they write their captions in the
    # font that Debian's tests have (windows/wine-test.sh passes it on).
    export QT_QPA_FONTDIR="Z:$cross/bin/fonts"
    start_display
    local started=$SECONDS status=0
    ctest --test-dir "$cross" --output-on-failure --parallel "$jobs" -LE soak "$@" || status=$?
    echo "Tests under Wine: $(( SECONDS - started )) s"
    stop_display
    return $status
}

# --- The zip --------------------------------------------------------------

zip_name() { echo "prismaria-$(project_version "$cross")-windows-x64"; }

pack_windows() {
    local name
    name=$(zip_name)
    local folder="$build/zip/$name"
    rm -rf "$build/zip"
    mkdir -p "$folder"
    cp "$cross/bin/prismaria2.exe" "$cross/bin/tintquiz2.exe" "$folder/"
    stage_runtime "$folder" "${qt_plugins[@]}"
    # Debian's MinGW runtime and our Qt carry symbols that only a debugger needs.
    find "$folder" \( -name '*.exe' -o -name '*.dll' \) -exec "$target-strip" --strip-unneeded {} +
    # The teachers' notes in each language (windows/zip/, what goes into the
    # zip as it is); Notepad reads them best with Windows' line ends and a
    # byte-order mark.
    local notes
    for notes in "$root"/windows/zip/*.txt; do
        { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$notes"; } > "$folder/$(basename "$notes")"
    done
    copy_licences "$folder" "$qt_prefix"
    make_zip "$build/zip" "$name" "$build/$name.zip"
}

# --- Screenshots ----------------------------------------------------------

# Places in the window's client area (menu bar included), in pixels.
readonly bench_red_light="36 82"
readonly bench_yellow_filter="252 583"
readonly settle_seconds=2
readonly window_wait_seconds=60

# The window titled TITLE that is on screen now. Under Wine the first window
# found may be one that Wine replaces while the program starts, so every step
# looks the window up again instead of keeping its id.
window_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1
}

# One try of a picture: starts a program, waits for its window by title, acts
# ("X Y" clicks there in the window, "key:KEYS" types), takes the picture of
# the window, or of the whole screen when it is to show a box, and ends the
# program. Fails when the window went away under a step.
shoot_once() {
    local picture=$1 area=$2 title=$3 program=$4
    shift 4
    "$program" >/dev/null 2>&1 &
    local pid=$! status=0 action
    if timeout "$window_wait_seconds" xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null; then
        sleep "$settle_seconds"
        for action in "$@"; do
            # shellcheck disable=SC2086 # "X Y" is two words
            case $action in
            key:*) xdotool windowactivate --sync "$(window_titled "$title")" key --clearmodifiers "${action#key:}" ;;
            *) xdotool mousemove --window "$(window_titled "$title")" $action click 1 ;;
            esac || status=1
            sleep "$settle_seconds"
        done
        if [ "$area" = screen ]; then
            import -window root "$picture" || status=1
        else
            import -window "$(window_titled "$title")" "$picture" || status=1
        fi
    else
        echo "no window titled $title" >&2
        status=1
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return "$status"
}

# A picture, taken again from the start when a try fails: PICTURE AREA TITLE
# PROGRAM ACTIONS..., as shoot_once.
shoot() {
    local attempt
    for attempt in 1 2 3; do
        if shoot_once "$@"; then
            echo "Screenshot: $1"
            return 0
        fi
        echo "Screenshot $1: try $attempt failed" >&2
    done
    return 1
}

# The exercises' window title in each language.
readonly exercises_title="Mescla additiva de colors" # in Catalan; text_in gives the others

# Writes a script that starts a program in a language: LAUNCHER LANGUAGE
# FOLDER COMMAND... (the command runs in the folder). VIEW, if set, adds
# its options (--zoom 200 --words).
launcher() {
    local script=$1 lang=$2 folder=$3
    shift 3
    printf '#!/bin/sh\ncd "%s" && exec %s --lang %s %s\n' "$folder" "$*" "$lang" "${VIEW:-}" > "$script"
    chmod +x "$script"
}

# Both programs zoomed to 100, 200 and 300 %, with the colours in words
# and the focus ring where the keyboard left it: the bench with a filter put
# in from the keyboard, the exercises in level 1. The whole screen, which a
# zoomed window fills.
shoot_zoomed() {
    local prefix=$1 folder=$2 bench=$3 exercises=$4 zoom
    for zoom in 100 200 300; do
        VIEW="--zoom $zoom --words" launcher "$shots/$prefix-bench-zoom" ca "$folder" "$bench"
        VIEW="--zoom $zoom --words" launcher "$shots/$prefix-exercises-zoom" ca "$folder" "$exercises"
        shoot "$shots/$prefix-prismaria2-zoom$zoom.png" screen "Prismaria 2" "$shots/$prefix-bench-zoom" \
            "key:Tab" "key:Tab" "key:Tab" "key:space"
        shoot "$shots/$prefix-tintquiz2-zoom$zoom.png" screen "$exercises_title" \
            "$shots/$prefix-exercises-zoom" "key:alt+e" "key:1" "key:Return" "key:Tab"
    done
}

# In each language, the bench after "R" and the yellow filter; the exercises
# as they open, and with the first level's box (its button reads "D'acord",
# "Aceptar", "OK"). Catalan's pictures have no language in their names.
# PREFIX FOLDER BENCH EXERCISES, the programs' commands run in the folder.
shoot_both() {
    local prefix=$1 folder=$2 bench=$3 exercises=$4 lang suffix title
    for lang in $(program_languages); do
        title=$(text_in "$lang" "$exercises_title")
        suffix=${lang/#ca/}
        suffix=${suffix:+-$suffix}
        launcher "$shots/$prefix-bench-$lang" "$lang" "$folder" "$bench"
        launcher "$shots/$prefix-exercises-$lang" "$lang" "$folder" "$exercises"
        shoot "$shots/$prefix-prismaria2$suffix.png" window "Prismaria 2" "$shots/$prefix-bench-$lang" \
            "$bench_red_light" "$bench_yellow_filter"
        shoot "$shots/$prefix-tintquiz2$suffix.png" window "$title" \
            "$shots/$prefix-exercises-$lang"
        shoot "$shots/$prefix-tintquiz2$suffix-box.png" screen "$title" \
            "$shots/$prefix-exercises-$lang" "key:alt+e" "key:Return"
    done
}

take_screenshots() {
    local folder
    folder="$build/unzipped"
    rm -rf "$folder" "$shots"
    mkdir -p "$folder" "$shots"
    unzip -q "$build/$(zip_name).zip" -d "$folder"
    folder="$folder/$(zip_name)"
    start_display
    openbox >/dev/null 2>&1 &
    local openbox_pid=$!
    # Wine starts programs by their Windows path from the unzipped folder.
    shoot_both windows "$folder" "wine prismaria2.exe" "wine tintquiz2.exe"
    shoot_zoomed windows "$folder" "wine prismaria2.exe" "wine tintquiz2.exe"
    if [ -n "${LINUX_BUILD:-}" ]; then
        shoot_both linux "$LINUX_BUILD" "bench/prismaria2" "exercises/tintquiz2"
        shoot_zoomed linux "$LINUX_BUILD" "bench/prismaria2" "exercises/tintquiz2"
    fi
    kill "$openbox_pid" 2>/dev/null || true
    stop_display
}

case "${1:-all}" in
qt)
    install_missing "${packages[@]}"
    build_windows_qt
    ;;
qt-folder)
    echo "$qt_prefix"
    ;;
build)
    build_project
    ;;
test)
    shift
    run_tests "$@"
    ;;
zip)
    pack_windows
    ;;
shots)
    take_screenshots
    ;;
all)
    install_missing "${packages[@]}"
    build_windows_qt
    build_project
    run_tests
    pack_windows
    take_screenshots
    ;;
*)
    echo "usage: $0 [qt|qt-folder|build|test|zip|shots]" >&2
    exit 2
    ;;
esac
