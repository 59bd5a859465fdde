# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca in a desktop session, as the screen-reader tests hear it: Orca
started with its speech written to a pseudo-terminal, one "SPEECH OUTPUT:
'...'" line a phrase, each arriving as it is written; keys sent to the X
server as a person's keys are; and the steps both programs' tests share
(menus, Tab, level 1 of the exercises). Used by the desktop programs' test
(orca_speaks.py here) and the browser pages' (web/tests/orca_speaks.py),
each run inside desktop-session.sh.
"""
import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

# Seconds to wait for what Orca should say: generous, as on a busy machine
# Orca itself takes a while to start and to follow a new window.
TIMEOUT = 60
STARTUP = 120
SETTLED = 1.0  # seconds without a word from Orca once a window has opened
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")


class Orca:
    def __init__(self):
        self.said = []
        self.lines = []  # everything it wrote, for a failure's report
        self.last_line_at = time.monotonic()
        self.lock = threading.Lock()
        master, slave = pty.openpty()
        self.prefs = tempfile.TemporaryDirectory()
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", self.prefs.name, "--debug-file", os.ttyname(slave)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, args=(master,), daemon=True).start()

    def _read(self, master):
        with open(master, "rb", buffering=0) as lines:
            pending = b""
            while True:
                try:
                    chunk = lines.read(4096)
                except OSError:
                    return
                if not chunk:
                    return
                pending += chunk
                *complete, pending = pending.split(b"\n")
                for raw in complete:
                    line = raw.decode("utf-8", "replace")
                    found = SPOKEN.search(line)
                    with self.lock:
                        self.lines.append(line)
                        self.last_line_at = time.monotonic()
                        if found:
                            self.said.append(found.group(1))

    def mark(self):
        with self.lock:
            return len(self.said)

    def wait_to_say(self, pattern, since=0, seconds=TIMEOUT):
        """Waits until Orca says a phrase matching the pattern; returns it."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with self.lock:
                for phrase in self.said[since:]:
                    if wanted.search(phrase):
                        return phrase
            time.sleep(0.05)
        with self.lock:
            heard = self.said[since:]
        raise AssertionError(f"Orca never said /{pattern}/; it said {heard}")

    def wait_until_settled(self):
        """Waits until Orca has had nothing to report for a while: the
        window manager may hand a new window the keyboard twice, and the
        second time closes a menu opened in between."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            with self.lock:
                if time.monotonic() - self.last_line_at >= SETTLED:
                    return
            time.sleep(0.05)
        raise AssertionError("Orca never fell quiet")

    def stop(self):
        self.process.kill()  # asked to end, it waits on the bus first
        self.process.wait()


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def start(path, title, first_focus, orca):
    """Starts a program and waits until its window has the keyboard: Orca
    names the window, then the control that has the focus."""
    since = orca.mark()
    program = subprocess.Popen([path, "--lang", "ca"])  # the words heard here are Catalan
    orca.wait_to_say(re.escape(title) + " frame", since)
    orca.wait_to_say(first_focus, since)
    orca.wait_until_settled()
    return program


MENU_TRIES = 3
MENU_SECONDS = 10  # for Orca to name the first item of a menu that opened


def open_menu(orca, letter, first_item):
    """Opens a menu as a person does: holds Alt, presses the menu's letter,
    and lets go of Alt once Orca names the menu's first item. The window
    manager sometimes hands the window the keyboard again just as the menu
    opens, which closes it at once; a person then opens it again."""
    for _ in range(MENU_TRIES):
        since = orca.mark()
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        try:
            subprocess.run(["xdotool", "key", letter], check=True)
            orca.wait_to_say(first_item, since, MENU_SECONDS)
            return
        except AssertionError:
            pass
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        orca.wait_until_settled()
    raise AssertionError(f"the menu of Alt+{letter} never stayed open")


def tab_until(orca, pattern, presses=40):
    """Tab until Orca names the control the focus has reached."""
    wanted = re.compile(pattern)
    for _ in range(presses):
        since = orca.mark()
        key("Tab")
        phrase = orca.wait_to_say(r"[^ ]", since + 1)  # what follows "tab"
        if wanted.search(phrase):
            return phrase
    raise AssertionError(f"Tab never reached /{pattern}/")


def answer_level_one(orca, choose_key, tab=tab_until):
    """Level 1 chosen from its menu with CHOOSE_KEY: Orca says its message,
    names the sample when TAB reaches it, and says the score after Space,
    twice."""
    since = orca.mark()
    open_menu(orca, "e", r"^Nivell1")
    key(choose_key)
    message = orca.wait_to_say(r"Combina els colors del quadre gran", since)
    print(f"ok: the level's message: {message!r}")
    key("Return")
    print(f"ok: the sample: {tab(orca, r'^quadre de mostra')!r}")
    for attempt in (1, 2):  # the same score is said again
        since = orca.mark()
        key("space")
        score = orca.wait_to_say(r"-?\d+ punts", since)
        print(f"ok: the score, attempt {attempt}: {score!r}")


REPORTED_LINES = 300  # of Orca's own, after a failure


def listening(steps):
    """Runs the steps, each given Orca once it has started; after a failure,
    shows the end of what Orca wrote."""
    orca = Orca()
    try:
        orca.wait_to_say(r"Screen reader on", seconds=STARTUP)
        for step in steps:
            step(orca)
    except AssertionError:
        print("\n".join(orca.lines[-REPORTED_LINES:]), file=sys.stderr)
        raise
    finally:
        orca.stop()
