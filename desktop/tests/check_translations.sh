#!/usr/bin/env bash
# check_translations.sh DESKTOP METAINFO TS...: the desktop entry and the metainfo are
# in every language the window is, under the window's own name in that language: the
# translation of its title in the window's .ts file.
set -euo pipefail
desktop=$1
metainfo=$2
shift 2
python3 - "$desktop" "$metainfo" "$@" <<'PY'
import sys, xml.etree.ElementTree as ET
desktop, metainfo, *ts_files = sys.argv[1:]
entry = dict(line.rstrip('\n').split('=', 1) for line in open(desktop, encoding='utf-8')
             if '=' in line and not line.startswith('#'))
root = ET.parse(metainfo).getroot()
LANG = '{http://www.w3.org/XML/1998/namespace}lang'
english_paragraphs = [p for p in root.find('description') if p.get(LANG) is None]
failed = []
for ts in ts_files:
    tree = ET.parse(ts).getroot()
    lang = tree.get('language')
    title = next(m.findtext('translation') for c in tree for m in c.iter('message')
                 if c.findtext('name') == 'TJumbloreGenerator'
                 and m.findtext('source') == 'Jumblore Generator')
    if entry.get(f'Name[{lang}]') != title:
        failed.append(f"{lang}: the desktop entry's Name is {entry.get(f'Name[{lang}]')!r}, the window's title {title!r}")
    for key in ('GenericName', 'Comment', 'Keywords'):
        if not entry.get(f'{key}[{lang}]'):
            failed.append(f"{lang}: the desktop entry has no {key}")
    names = [n.text for n in root.findall('name') if n.get(LANG) == lang]
    if names != [title]:
        failed.append(f"{lang}: the metainfo's name is {names}, the window's title {title!r}")
    if not [s for s in root.findall('summary') if s.get(LANG) == lang]:
        failed.append(f"{lang}: the metainfo has no summary")
    paragraphs = [p for p in root.find('description') if p.get(LANG) == lang]
    if len(paragraphs) != len(english_paragraphs):
        failed.append(f"{lang}: the description has {len(paragraphs)} paragraphs, in English {len(english_paragraphs)}")
    if not failed:
        print(f"{lang}: desktop entry and metainfo translated, as {title!r}")
for failure in failed:
    print("FAIL:", failure)
sys.exit(1 if failed else 0)
PY
