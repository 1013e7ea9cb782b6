#!/usr/bin/env python3
"""make_translations.py OUTPUT TS...: the page's texts in each language, from the same
Qt Linguist files as the window's: a script module that maps each language to its
translations, keyed by context and source text as Qt keys them. A text that is not
translated yet (or no longer used) is left out, so that the page shows the English, as
the window does."""

import json
import sys
import xml.etree.ElementTree as ElementTree

Separator = "\u0004"


def read(path):
    root = ElementTree.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    if not language:
        sys.exit(f"{path}: no language given")
    texts = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in (
                "unfinished",
                "vanished",
                "obsolete",
            ):
                continue
            if not translation.text:
                continue
            texts[name + Separator + message.findtext("source")] = translation.text
    return language, texts


def main():
    output, *ts_files = sys.argv[1:]
    languages = {}
    for path in ts_files:
        language, texts = read(path)
        into = languages.setdefault(language, {})
        for key, text in texts.items():
            if key in into and into[key] != text:
                sys.exit(f"{path}: {key!r} is translated differently elsewhere")
            into[key] = text
    ordered = {language: dict(sorted(texts.items())) for language, texts in sorted(languages.items())}
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write("// Made by make_translations.py from the Qt Linguist files; not to be edited.\n")
        out.write("export const translations = ")
        json.dump(ordered, out, ensure_ascii=False, indent=1)
        out.write(";\n")


if __name__ == "__main__":
    main()
