#!/usr/bin/env bash
# check_translations.sh LUPDATE SOURCES TS...: every text of the window (or of the web
# page's own list, web/languages/toolkit_texts.js) is in each translation and
# translated, with the same placeholders, and at most one mnemonic. A finished
# translation that is its English source counts as untranslated unless the list
# same_as_english.txt beside the translation gives it, with the reason it stays the
# same. A text added or
# changed in the code shows here until its translations are brought up to date with
# `cmake --build build --target update_translations` (lupdate) and translated in Qt
# Linguist.
set -uo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The sources, in every folder but their tests'.
mapfile -t files < <(find "$sources" -path "$sources/tests" -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' -o -name '*.js' \) -print | sort)
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -silent -locations none -no-obsolete "${files[@]}" \
        -ts "$work/$name" >/dev/null 2>&1 || { echo "FAIL: lupdate $name"; failed=1; }
    if ! cmp -s "$ts" "$work/$name"; then
        echo "FAIL: $name is not up to date with the code; run the update_translations target:"
        diff "$ts" "$work/$name" | head -20
        failed=1
    fi
    python3 - "$work/$name" "$(dirname "$ts")/same_as_english.txt" <<'PY' || failed=1
import os, re, sys, xml.etree.ElementTree as ET
bad = 0
name = sys.argv[1].rsplit('/', 1)[-1]
language = name[:-len('.ts')].rsplit('_', 1)[-1]
listing = sys.argv[2].rsplit('/', 1)[-1]
# (context, source): why the translation is the source, for this file's language.
same = {}
if os.path.exists(sys.argv[2]):
    with open(sys.argv[2], encoding='utf-8') as listed:
        for number, line in enumerate(listed, 1):
            if not line.strip() or line.startswith('#'):
                continue
            fields = [field.strip() for field in line.rstrip('\n').split(' | ')]
            if len(fields) != 4 or not fields[3]:
                print(f"FAIL: {listing}:{number}: not LANGUAGE | CONTEXT | SOURCE | REASON")
                bad = 1
            elif fields[0] == language:
                same[(fields[1], fields[2])] = fields[3]
seen_same = set()
for context in ET.parse(sys.argv[1]).getroot():
    for message in context.iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        where = f"{sys.argv[1].rsplit('/', 1)[-1]}: {context.findtext('name')}: {source!r}"
        text = translation.text or ''
        if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not text:
            print(f"FAIL: {where} is not translated"); bad = 1; continue
        key = (context.findtext('name'), source)
        if text == source:
            if key not in same:
                print(f"FAIL: {where} is translated as itself; if that is on purpose, "
                      f"list it with the reason in {listing}")
                bad = 1
            seen_same.add(key)
        if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
            print(f"FAIL: {where}: the placeholders differ in {text!r}"); bad = 1
        if source.count('&') != text.count('&'):
            print(f"FAIL: {where}: the mnemonic differs in {text!r}"); bad = 1
for context, source in sorted(set(same) - seen_same):
    print(f"FAIL: {name}: {context}: {source!r} is listed as the same as English, but is not")
    bad = 1
sys.exit(bad)
PY
    [ $failed -eq 0 ] && echo "$name: up to date and complete"
done
exit $failed
