#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every translation is whole: brought up to date with the
code's texts (on copies, so the files themselves are left as they are),
each text has a finished translation (every plural form), and each
translation keeps its text's placeholders (%1, %n) and access key (&).

    check_translations.py LUPDATE SOURCE_ROOT FOLDER,FOLDER,... TS_FILE...

where the folders are those the build's update_translations target reads.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|\d+)")


def access_keys(text):
    return text.replace("&&", "").count("&")


def faults_in(ts_file, label):
    faults = []
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{label}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where} is {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")] \
                if message.get("numerus") == "yes" else [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{where} has an empty translation")
                elif sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
                    faults.append(f"{where}: {form!r} does not keep its placeholders")
                elif access_keys(form) != access_keys(source):
                    faults.append(f"{where}: {form!r} does not keep its access key")
    return faults


def main(lupdate, source_root, folders, ts_files):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts_file in ts_files:
            copy = Path(scratch) / Path(ts_file).name
            shutil.copy(ts_file, copy)
            copies.append(str(copy))
        subprocess.run([lupdate, "-silent", "-locations", "none", "-source-language", "ca", "-I", ".",
                        "-extensions", "cpp,h", *folders, "-ts", *copies],
                       cwd=source_root, check=True)
        for copy in copies:
            faults += faults_in(copy, Path(copy).name)
    for fault in faults:
        print(fault)
    print(f"{len(ts_files)} translations checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3].split(","), sys.argv[4:]))
