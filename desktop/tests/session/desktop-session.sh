#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a desktop session of its own, as a pupil's screen reader
# meets the programs: a virtual X display with a window manager (which gives
# the keyboard back to a window when a box over it closes), a session bus,
# and the accessibility bus that the bus starts when asked. The programs run on
# Qt's X11 platform with their accessibility bridge on.
#
#   desktop-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

display_number() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return; }
    done
    echo "no free X display" >&2
    exit 1
}

n=$(display_number)
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.05
done

export DISPLAY=":$n"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The window manager first, ready before any window opens.
openbox >/dev/null 2>&1 &
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
dbus-run-session -- "$@"
