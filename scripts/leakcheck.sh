#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each program under valgrind's memcheck on Qt's offscreen platform:
# from start through a few hundred actions of a person (checked against the
# program's model as they go) to "&Sortir" (prismaria2) or the close box
# (tintquiz2). Fails on any memory error, on any block definitely or
# indirectly lost, and on a program that does not end.
#
#   bash scripts/leakcheck.sh <build dir>
set -euo pipefail

build=${1:?usage: $0 <build dir>}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suppressions="$root/scripts/valgrind.supp"
actions=300
limit=900 # seconds for one program under valgrind
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

check() {
    local name=$1 driver=$2
    if [ ! -x "$driver" ]; then
        echo "leakcheck: $driver is missing; build the tests first" >&2
        return 1
    fi
    local status=0
    QT_QPA_PLATFORM=offscreen timeout "$limit" valgrind --tool=memcheck --error-exitcode=99 \
        --leak-check=full --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
        --suppressions="$suppressions" --num-callers=40 --log-file="$logs/$name.log" \
        "$driver" --actions "$actions" >"$logs/$name.out" 2>&1 || status=$?
    echo "== $name under memcheck, $actions actions (exit status $status)"
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|All heap blocks were freed' \
        "$logs/$name.log" | sed 's/^==[0-9]*==/  /'
    if [ "$status" -ne 0 ]; then
        grep -v -e 'propagateSizeHints' -e 'does not support' "$logs/$name.out" || true
        cat "$logs/$name.log"
        return 1
    fi
}

failed=0
check prismaria2 "$build/bench/tests/drive_bench" || failed=1
check tintquiz2 "$build/exercises/tests/drive_quiz" || failed=1
exit "$failed"
