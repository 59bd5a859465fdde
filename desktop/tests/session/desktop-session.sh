#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a desktop session of its own, as a pupil's screen reader
# meets the programs: a virtual X display with a window manager (which gives
# the keyboard back to a window when a box over it closes), a session bus,
# and the accessibility bus that the bus starts when asked. The programs run on
# Qt's X11 platform with their accessibility bridge on.
#
#   desktop-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

readonly xvfb_wait_steps=600 # of 0.05 s: half a minute for a loaded machine

# Xvfb picks a free display itself and writes its number once it takes
# connections: no race with another display starting, and no program
# started before the display is there.
ready=$(mktemp)
xvfb_log=$(mktemp)
XDG_RUNTIME_DIR=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>"$xvfb_log" &
xvfb=$!

# The processes that run in this session: all carry its runtime folder.
session_processes() {
    grep -lsz "^XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR\$" /proc/[0-9]*/environ | cut -d/ -f3 | grep -vx "$$" || true
}

# Ends what the session started (services the bus started may outlive the
# bus: the document portal keeps a FUSE folder mounted in the runtime folder),
# takes down what is mounted in its folder and removes it. A cleanup that
# cannot finish says so and keeps the command's own exit status.
clean_up() {
    local status=$? pids mount
    kill "$xvfb" 2>/dev/null || true
    pids=$(session_processes)
    # shellcheck disable=SC2086 # one pid a word
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
    for _ in $(seq 40); do
        [ -z "$(session_processes)" ] && break
        sleep 0.05
    done
    pids=$(session_processes)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
    # Mount points are the fifth field of mountinfo; deepest first.
    awk -v dir="$XDG_RUNTIME_DIR/" 'index($5, dir) == 1 { print $5 }' /proc/self/mountinfo | sort -r |
        while read -r mount; do
            fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null ||
                umount -l "$mount" 2>/dev/null || true
        done
    if ! rm -rf "$XDG_RUNTIME_DIR" "$ready" "$xvfb_log" 2>/dev/null; then
        echo "desktop-session.sh: could not remove $XDG_RUNTIME_DIR entirely; left in place" >&2
    fi
    exit "$status"
}
trap clean_up EXIT
for _ in $(seq "$xvfb_wait_steps"); do
    [ -s "$ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$ready" ]; then
    echo "Xvfb did not start:" >&2
    cat "$xvfb_log" >&2
    exit 1
fi
n=$(head -n 1 "$ready")

export DISPLAY=":$n"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR
# The window manager first, ready before any window opens.
openbox >/dev/null 2>&1 &
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
dbus-run-session -- "$@"
