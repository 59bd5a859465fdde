#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""The programs' languages, as the build lists them in its languages.txt
(a line for each: the code, then its Qt Linguist file; Catalan, the
language the texts are written in, first and with none).

    languages.py LANGUAGES_TXT codes               prints the codes, Catalan
        first
    languages.py LANGUAGES_TXT script              prints the site's
        llengues.js: for each language, its name in itself and its
        translations of the pages' words (the context "page" of each file;
        textos.js holds the Catalan)
    languages.py LANGUAGES_TXT text CODE CATALAN   prints a text of the pages
        in the language (the Catalan text itself where there is none)
"""
import json
import sys
import xml.etree.ElementTree as ET

PAGE = "page"
OWN_NAME = ("language", "català")  # each file's name for its language


def listed(languages_txt):
    """The languages' codes and Linguist files (None for Catalan), in order."""
    with open(languages_txt, encoding="utf-8") as lines:
        return [(fields[0], fields[1] if len(fields) > 1 else None)
                for fields in (line.strip().split(maxsplit=1) for line in lines) if fields]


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


def languages(languages_txt):
    table = {}
    for code, ts_file in listed(languages_txt):
        if ts_file is None:
            table[code] = {"name": OWN_NAME[1], "texts": {}}
            continue
        own = translations(ts_file, OWN_NAME[0]).get(OWN_NAME[1], code)
        table[code] = {"name": own, "texts": translations(ts_file, PAGE)}
    return table


def main(languages_txt, command, arguments):
    if command == "script":
        print("// Made by scripts/web.sh from translations/*.ts: each language's name in\n"
              "// itself and its words for the pages, by their Catalan (textos.js).")
        print("var siteLanguages = " + json.dumps(languages(languages_txt), ensure_ascii=False, indent=1) + ";")
    elif command == "codes":
        print(" ".join(code for code, _ in listed(languages_txt)))
    elif command == "text" and len(arguments) == 2:
        code, catalan = arguments
        print(languages(languages_txt)[code]["texts"].get(catalan, catalan))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
