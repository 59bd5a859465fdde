#!/usr/bin/env bash
# ctest's runner for the Windows build (CMAKE_CROSSCOMPILING_EMULATOR): runs
# one test program under Wine. A GUI program's own output does not reach
# the terminal, so Qt's tests write theirs to a file (-o FILE,txt) that is
# printed afterwards; the walks print to standard output themselves.
# scripts/windows.sh sets up DISPLAY, WINEPREFIX and WINEDEBUG.
set -u
program=$1
shift
case $(basename "$program") in
tst_*)
    log=$(mktemp --suffix=.txt)
    wine "$program" "$@" -o "Z:${log//\//\\},txt"
    status=$?
    cat "$log"
    rm -f "$log"
    exit "$status"
    ;;
*)
    exec wine "$program" "$@"
    ;;
esac
