#!/usr/bin/env python3
"""make_translations.py OUTPUT HELP_TEXT_CPP TS...: the page's texts, from the same
sources as the window's, as a script module:
- translations: each language's translations from the Qt Linguist files, keyed by
  context and source text as Qt keys them. A text that is not translated yet (or no
  longer used) is left out, so that the page shows the English, as the window does;
- sources: the English of each context, as the files give it;
- HelpText: the window's help text as it is written in HELP_TEXT_CPP, lines
  separated by CR LF."""

import ast
import json
import re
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


def sources_of(path):
    root = ElementTree.parse(path).getroot()
    return {
        context.findtext("name"): [message.findtext("source") for message in context.iter("message")]
        for context in root.iter("context")
    }


# The C++ string literals of `const char* const HelpText = "..." "...";`, joined.
def help_text(path):
    code = open(path, encoding="utf-8").read()
    found = re.search(r"const char\* const HelpText =(.*?);", code, re.S)
    if found is None:
        sys.exit(f"{path}: no HelpText")
    literals = re.findall(r'"(?:[^"\\]|\\.)*"', found.group(1))
    return "".join(ast.literal_eval(literal) for literal in literals)


def main():
    output, help_text_cpp, *ts_files = sys.argv[1:]
    languages = {}
    sources = {}
    for path in ts_files:
        for context, texts in sources_of(path).items():
            known = sources.setdefault(context, [])
            known.extend(text for text in texts if text not in known)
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
        out.write(";\nexport const sources = ")
        json.dump(sources, out, ensure_ascii=False, indent=1)
        out.write(";\nexport const HelpText = ")
        json.dump(help_text(help_text_cpp), out, ensure_ascii=False)
        out.write(";\n")


if __name__ == "__main__":
    main()
