#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""The site's languages, from the programs' Qt Linguist files: Catalan, the
language the texts are written in, and one language per file.

    llengues.py script TS_FILE...            prints llengues.js: for each
        language, its name in itself and its translations of the pages'
        words (the context "page" of each file; textos.js holds the Catalan)
    llengues.py codes TS_FILE...             prints the languages' codes,
        Catalan first
    llengues.py text CODE CATALAN TS_FILE... prints a text of the pages in
        the language (the Catalan text itself where there is none)
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

CATALAN = "ca"
PAGE = "page"
OWN_NAME = ("language", "català")  # each file's name for its language


def code_of(ts_file):
    return re.fullmatch(r"prismaria_(.+)\.ts", Path(ts_file).name).group(1)


def translations(ts_file, context_name):
    """The finished translations of one context, by source text."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != context_name:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not translation.text:
                continue
            found[message.findtext("source")] = translation.text
    return found


def languages(ts_files):
    table = {CATALAN: {"name": OWN_NAME[1], "texts": {}}}
    for ts_file in sorted(ts_files, key=code_of):
        own = translations(ts_file, OWN_NAME[0]).get(OWN_NAME[1], code_of(ts_file))
        table[code_of(ts_file)] = {"name": own, "texts": translations(ts_file, PAGE)}
    return table


def main(command, arguments):
    if command == "script":
        print("// Made by scripts/web.sh from translations/*.ts: each language's name in\n"
              "// itself and its words for the pages, by their Catalan (textos.js).")
        print("var siteLanguages = " + json.dumps(languages(arguments), ensure_ascii=False, indent=1) + ";")
    elif command == "codes":
        print(" ".join(languages(arguments)))
    elif command == "text":
        code, catalan, ts_files = arguments[0], arguments[1], arguments[2:]
        print(languages(ts_files)[code]["texts"].get(catalan, catalan))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
