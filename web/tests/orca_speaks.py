#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader Orca says while a pupil uses both programs' pages
in Chromium and in Firefox from the keyboard alone, as the desktop
programs' test hears them (Orca, the keys and the shared steps are in
desktop/tests/session/orca_session.py).

    orca_speaks.py SITE_FOLDER [chromium|firefox ...]

Run inside desktop/tests/session/desktop-session.sh (scripts/web.sh
test-orca). Chromium runs with its accessibility on, each page as an
application window of its own; Firefox in kiosk mode, a fresh profile each
time, with its accessibility on.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "desktop", "tests", "session"))

from orca_session import answer_level_one, key, listening  # noqa: E402

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
CHROMIUM_FLAGS = [
    "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-default-browser-check", "--disable-extensions",
    "--force-renderer-accessibility",
    # WebGL, which Qt draws with, in software.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--window-position=0,0", "--window-size=1100,800",
]
FIREFOX = os.environ.get("FIREFOX", "/usr/bin/firefox-esr")
# A fresh profile's first start asks nothing and shows no page of its own.
FIREFOX_PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.aboutwelcome.enabled": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "",
    "datareporting.policy.dataSubmissionPolicyBypassNotification": True,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "accessibility.force_disabled": 0,
}
LOADING = 180  # seconds for a page to load its program on a busy machine


def browser_command(browser, profile, url):
    """The command that opens URL alone in a window of BROWSER, with its
    profile in the folder PROFILE."""
    if browser == "firefox":
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
            for name, value in FIREFOX_PREFS.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        return [FIREFOX, "--new-instance", "--profile", profile, "--kiosk", url]
    return [CHROMIUM, *CHROMIUM_FLAGS, f"--user-data-dir={profile}", f"--app={url}"]


def serve(site):
    """Serves the site on a free port; returns the server and its address."""
    server = subprocess.Popen(["python3", os.path.join(ROOT, "web", "serve.py"), site, "0"],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


class Page:
    """A program's page in Chromium, open until the block ends; Orca has
    named the control that has the focus."""

    def __init__(self, browser, address, file, first_focus, orca):
        # A browser's helpers may still write to its profile as it ends.
        self.profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        since = orca.mark()
        environment = {**os.environ, "GNOME_ACCESSIBILITY": "1", "MOZ_ACCESSIBILITY_ATK": "1"}
        self.browser = subprocess.Popen(browser_command(browser, self.profile.name, f"{address}{file}"),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
        orca.wait_to_say(first_focus, since, LOADING)
        orca.wait_until_settled()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.browser.terminate()
        self.browser.wait()
        self.profile.cleanup()


TAB_PRESSES = 40  # to reach any control


def tab_until(orca, pattern):
    """Tab until Orca names the control the focus has reached. Before the
    next Tab, Orca has said all it has to say about this one: in a browser
    its words about a control may come in more than one piece, and a Tab
    pressed before the last of them would take the focus past the control."""
    wanted = re.compile(pattern)
    for _ in range(TAB_PRESSES):
        since = orca.mark()
        key("Tab")
        orca.wait_to_say(r"[^ ]", since + 1)  # what follows "tab"
        orca.wait_until_settled()
        with orca.lock:
            said = orca.said[since + 1:]
        for phrase in said:
            if wanted.search(phrase):
                return phrase
    raise AssertionError(f"Tab never reached /{pattern}/")


def level_one(browser, address, orca):
    print(f"-- {browser}")
    with Page(browser, address, "tintquiz2.html", r"^VERMELL", orca):
        answer_level_one(orca, "Return", tab_until)


def red_light(browser, address, orca):
    print(f"-- {browser}")
    with Page(browser, address, "prismaria2.html", r"^vermell", orca):
        # In a web page Orca speaks a push button named by one character by
        # its description instead: "R" is "llum vermella push button".
        print(f"ok: the light: {tab_until(orca, r'^(R|llum vermella) push button')!r}")
        since = orca.mark()
        key("space")
        light = orca.wait_to_say(re.escape("(255, 0, 0)"), since)
        print(f"ok: the light at the eye: {light!r}")


if __name__ == "__main__":
    server, address = serve(sys.argv[1])
    browsers = sys.argv[2:] or ["chromium", "firefox"]
    steps = []
    for name in browsers:
        steps += [lambda orca, name=name: level_one(name, address, orca),
                  lambda orca, name=name: red_light(name, address, orca)]
    try:
        listening(steps)
    finally:
        server.terminate()
