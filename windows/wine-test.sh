#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# ctest's runner for the Windows build (CMAKE_CROSSCOMPILING_EMULATOR): runs
# one test program under Wine. A GUI program's own output does not reach
# the terminal, so Qt's tests write theirs to a file (-o FILE,txt) that is
# printed afterwards; the walks print to standard output themselves.
# scripts/windows.sh sets up DISPLAY, WINEPREFIX and WINEDEBUG.
set -u
program=$1
shift

# Wine keeps the host's QT_ variables from Windows programs and passes
# WINEQT_ ones on under their QT_ names: the tests' QT_QPA_PLATFORM=offscreen
# goes through that way.
for name in $(compgen -e); do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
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
