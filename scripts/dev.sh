#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian or Ubuntu machine for the project, builds it, and then
# starts the bench (`run`) or runs every check (`test`): the code's style
# (clang-format, shellcheck, REUSE), the tests, the benchmarks once briefly,
# the tests again built with sanitizers, and the leak check.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
. "$root/scripts/packages.sh"
build="$root/build"
sanitized="$root/build-sanitize"
packages=(cmake make g++ qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core
          libbenchmark-dev valgrind desktop-file-utils appstream
          xvfb x11-utils openbox xdotool dbus at-spi2-core python3-pyatspi orca
          xdg-desktop-portal libglib2.0-bin fuse3 clang-format shellcheck reuse)
jobs=$(nproc)

# Configures the build of one of CMakePresets.json's presets (dev in
# build/, sanitize in build-sanitize/) and builds everything, or only the
# targets listed after the preset's name.
build_preset() {
    local preset=$1
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    (cd "$root" && cmake --preset "$preset" && cmake --build --preset "$preset" --parallel "$jobs" "${targets[@]}")
}

# The project's own files of the given patterns (third_party/ left out),
# from git when the tree is a clone, else from the folder.
own_files() {
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z -- "$@" ':!third_party/'
    else
        local pattern find_args=()
        for pattern in "$@"; do find_args+=(-o -name "$pattern"); done
        (cd "$root" && find . -path ./third_party -prune -o -path './build*' -prune -o -name node_modules -prune \
            -o -type f \( "${find_args[@]:1}" \) -printf '%P\0')
    fi
}

# Fails on C++ that clang-format would change, on shellcheck's findings,
# and, in a clone, on a file without its copyright and licence (REUSE:
# a header, or .reuse/dep5 for files that cannot carry one), each named.
check_style() {
    (cd "$root" && own_files '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
    (cd "$root" && { own_files '*.sh'; printf '.ci/run\0'; } | xargs -0 shellcheck -x)
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        reuse --root "$root" lint --quiet || { reuse --root "$root" lint | tail -n 30; return 1; }
    fi
    echo "Style: clang-format, shellcheck and REUSE clean"
}

# The tests of a preset's build, on Qt's offscreen platform, the soak tests
# left out (CMakePresets.json's test presets).
run_tests() {
    local preset=$1 dir=$2
    (cd "$root" && ctest --preset "$preset" --parallel "$jobs")
    # How far the random walks went (passing tests' output is kept in the log).
    grep -h "actions walked" "$dir/Testing/Temporary/LastTest.log" || true
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    build_preset dev prismaria2 tintquiz2 # the programs only, not the tests
    exec "$build/bench/prismaria2"
    ;;
test)
    install_missing "${packages[@]}"
    check_style
    build_preset dev
    run_tests dev "$build"
    if [ -x "$build/perf/prismaria_perf" ]; then
        QT_QPA_PLATFORM=offscreen "$build/perf/prismaria_perf" --benchmark_min_time=0.001
    fi
    build_preset sanitize
    # Sanitizer settings for the run (suppressions for the graphics stack's own reports).
    if [ -f "$root/scripts/sanitize.env" ]; then
        set -a
        # shellcheck source=/dev/null
        . "$root/scripts/sanitize.env"
        set +a
    fi
    run_tests sanitize "$sanitized"
    if [ -f "$root/scripts/leakcheck.sh" ]; then
        bash "$root/scripts/leakcheck.sh" "$build"
    fi
    ;;
style)
    install_missing clang-format shellcheck reuse
    check_style
    ;;
*)
    echo "usage: $0 run|test|style" >&2
    exit 2
    ;;
esac
