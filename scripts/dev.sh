#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian or Ubuntu machine for the project, builds it, and then
# starts the bench (`run`) or runs every check (`test`): the tests, the
# benchmarks once briefly, the tests again built with sanitizers, and the
# leak check.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
. "$root/scripts/packages.sh"
build="$root/build"
sanitized="$root/build-sanitize"
packages=(cmake make g++ qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core
          libbenchmark-dev valgrind desktop-file-utils appstream
          xvfb x11-utils openbox xdotool dbus at-spi2-core python3-pyatspi orca
          xdg-desktop-portal libglib2.0-bin fuse3)
jobs=$(nproc)

# Configures the build folder DIR with the given options and builds
# everything, or only the targets listed after "--".
build_into() {
    local dir=$1
    shift
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && { shift; targets=(--target "$@"); }
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
    cmake --build "$dir" --parallel "$jobs" "${targets[@]}"
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --parallel "$jobs" -LE soak
    # How far the random walks went (passing tests' output is kept in the log).
    grep -h "actions walked" "$1/Testing/Temporary/LastTest.log" || true
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    build_into "$build" -- prismaria2 tintquiz2 # the programs only, not the tests
    exec "$build/bench/prismaria2"
    ;;
test)
    install_missing "${packages[@]}"
    build_into "$build"
    run_tests "$build"
    if [ -x "$build/benchmarks/colour_benchmarks" ]; then
        QT_QPA_PLATFORM=offscreen "$build/benchmarks/colour_benchmarks" --benchmark_min_time=0.001
    fi
    build_into "$sanitized" -DPRISMARIA_SANITIZE=ON -DPRISMARIA_BENCHMARKS=OFF
    # Sanitizer settings for the run (suppressions for the graphics stack's own reports).
    if [ -f "$root/scripts/sanitize.env" ]; then
        set -a
        # shellcheck source=/dev/null
        . "$root/scripts/sanitize.env"
        set +a
    fi
    run_tests "$sanitized"
    if [ -f "$root/scripts/leakcheck.sh" ]; then
        bash "$root/scripts/leakcheck.sh" "$build"
    fi
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
