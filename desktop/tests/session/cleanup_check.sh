#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop session removes its folder after a command that had the
# document portal mount its FUSE folder in it, as a browser's does, and
# keeps the command's exit status.
set -euo pipefail

session="$(dirname "${BASH_SOURCE[0]}")/desktop-session.sh"
told=$(mktemp)
trap 'rm -f "$told"' EXIT

# shellcheck disable=SC2016 # expanded inside the session
"$session" /bin/sh -c 'gdbus call --session --dest org.freedesktop.portal.Documents \
    --object-path /org/freedesktop/portal/documents \
    --method org.freedesktop.portal.Documents.GetMountPoint >/dev/null && echo "$XDG_RUNTIME_DIR" >"$1"' sh "$told"
folder=$(cat "$told")
[ -n "$folder" ] || { echo "the document portal did not answer" >&2; exit 1; }
[ ! -e "$folder" ] || { echo "the session left $folder behind" >&2; exit 1; }

status=0
"$session" /bin/sh -c 'exit 3' || status=$?
[ "$status" -eq 3 ] || { echo "the session ended with $status for a command's 3" >&2; exit 1; }
echo "session folder removed; exit status kept"
