#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader Orca says while a pupil uses both programs from
the keyboard alone.

    orca_speaks.py PRISMARIA2 TINTQUIZ2

Run inside desktop-session.sh; Orca, the keys and the shared steps are in
orca_session.py.
"""
import re
import sys

from orca_session import answer_level_one, key, listening, start, tab_until


def level_one(path, orca):
    program = start(path, "Mescla additiva de colors", r"^VERMELL scroll bar", orca)
    try:
        answer_level_one(orca, "1")
    finally:
        program.terminate()
        program.wait()


def red_light(path, orca):
    program = start(path, "Prismaria 2", r"^vermell push button", orca)
    try:
        print(f"ok: the light: {tab_until(orca, r'^R push button')!r}")
        since = orca.mark()
        key("space")
        light = orca.wait_to_say(re.escape("hi arriba llum vermella (255, 0, 0)"), since)
        print(f"ok: the light at the eye: {light!r}")
    finally:
        program.terminate()
        program.wait()


if __name__ == "__main__":
    listening([lambda orca: level_one(sys.argv[2], orca), lambda orca: red_light(sys.argv[1], orca)])
