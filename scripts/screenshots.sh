#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of both windows shown in the README (docs/*.png) from
# the real programs. Run by hand after a change to what the windows show.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target screenshots
