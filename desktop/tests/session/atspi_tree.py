#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads both programs through the accessibility bus, as a screen reader does.

    atspi_tree.py PRISMARIA2 TINTQUIZ2

Run inside desktop-session.sh. Checks the roles, the names, the press
actions, and that pressing "R" changes the eye's description, with the
change sent to whoever listens and the light announced.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 60  # seconds for a program to come up or a change to arrive, on a busy machine too


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"gave up waiting for {what}")


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.name == name:
            return app
    return None


def descendants(node):
    for k in range(node.childCount):
        child = node.getChildAtIndex(k)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def all_named(app, name, role=None):
    return [node for node in descendants(app)
            if node.name == name and (role is None or node.getRoleName() == role)]


def one(app, name, role=None):
    found = all_named(app, name, role)
    if len(found) != 1:
        raise AssertionError(f"{len(found)} objects named {name!r} with role {role!r}")
    return found[0]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(k) for k in range(action.nActions)]


def press(node):
    action = node.queryAction()
    names = [action.getName(k) for k in range(action.nActions)]
    action.doAction(names.index("Press"))


failures = []


def check(what, seen, expected):
    if seen != expected:
        failures.append(f"{what}: saw {seen!r}, expected {expected!r}")
    else:
        print(f"ok: {what}: {seen!r}")


def start(path, name):
    program = subprocess.Popen([path, "--lang", "ca"])  # the names read here are Catalan
    app = wait_for(f"{name} on the accessibility bus", lambda: application(name))
    wait_for(f"the controls of {name}", lambda: list(descendants(app)))
    return program, app


def bench(path):
    program, app = start(path, "prismaria2")
    try:
        check("PIGMENTS role", one(app, "PIGMENTS").getRoleName(), "label")
        check("FILTRES role", one(app, "FILTRES").getRoleName(), "panel")
        filter_red = one(app, "vermell", "push button")
        check("red filter", (filter_red.description, "Press" in actions(filter_red)), ("filtre", True))
        tin_red = one(app, "pintura vermella", "push button")
        check("red tin", tin_red.description, "pintura")
        eye = one(app, "ull")
        check("eye role", eye.getRoleName(), "image")
        check("eye at start", eye.description, "no hi arriba llum (0, 0, 0)")
        check("paper", one(app, "full de paper").description, "paper blanc (255, 255, 255)")

        heard = []
        listener = lambda event: heard.append((event.source.name, event.type))
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
        press(one(app, "R", "push button"))
        red = "hi arriba llum vermella (255, 0, 0)"
        wait_for("the eye's new description", lambda: eye.description == red)
        check("eye after R", eye.description, red)
        wait_for("the description change event", lambda: ("ull", "object:property-change:accessible-description") in heard)
        check("event heard", ("ull", "object:property-change:accessible-description") in heard, True)
        notice = wait_for("the announcement",
                          lambda: [n for n in descendants(app) if n.getRoleName() == "notification" and n.name == red])
        check("announced", notice[0].name, red)
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")
    finally:
        program.terminate()
        program.wait()


def quiz(path):
    program, app = start(path, "tintquiz2")
    try:
        for caption in ("VERMELL", "VERD", "BLAU"):
            check(f"{caption} label role", one(app, caption, "label").getRoleName(), "label")
            check(f"{caption} bar role", one(app, caption, "scroll bar").getRoleName(), "scroll bar")
        frame = one(app, "quadre gran: la mescla de colors")
        check("frame", (frame.getRoleName(), "Press" in actions(frame)), ("panel", True))
        sample = one(app, "quadre de mostra")
        check("sample", (sample.getRoleName(), "Press" in actions(sample)), ("image", True))
        for name in ("marc exterior de la mostra", "marc interior de la mostra"):
            check(f"{name} takes no press", "Press" in actions(one(app, name)), False)
    finally:
        program.terminate()
        program.wait()


bench(sys.argv[1])
quiz(sys.argv[2])
if failures:
    print("\n".join(failures))
    sys.exit(1)
