#!/usr/bin/env bash
# Makes the portable zip (the installer has a test of its own) and unpacks it into a
# fresh wine prefix: jumblore.exe is started on the X display until the window titled
# "Jumblore Generator" shows, and jumblore-cli.exe from the unpacked folder must write
# the same bytes as the Linux build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../test_support/x_windows.sh"
build=$1
version=$2
linux_cli=$3
samples=$4
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$build" && cpack -G ZIP -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack"; }
zip="$work/out/jumblore-$version-win64.zip"
[ -f "$zip" ] || fail "no $zip: $(ls "$work/out")"
(cd "$work" && unzip -q "$zip")
folder="$work/jumblore-$version-win64"
for file in jumblore.exe jumblore-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll translations/qtbase_de.qm translations/qtbase_es.qm \
    translations/qtbase_fr.qm LICENSE.txt README.txt samples/the-tyger.txt; do
    [ -f "$folder/$file" ] || fail "the zip lacks $file"
done
echo "zip: $(unzip -l "$zip" | tail -1)"
# Every text file with Windows' line ends: a CR before each LF.
while IFS= read -r -d '' text; do
    lines=$(tr -cd '\n' <"$text" | wc -c)
    pairs=$(grep -c $'\r$' "$text" || true)
    [ "$lines" -gt 0 ] && [ "$lines" = "$pairs" ] ||
        fail "${text#"$folder/"} has not CR LF line ends ($pairs of $lines lines)"
done < <(find "$folder" -name '*.txt' -print0)
echo "text files: CR LF line ends in $(find "$folder" -name '*.txt' | wc -l) of them"
# Both programs carry the manifest (Windows 10 and 11, the DPI awareness Qt asks for,
# and long paths), a version resource with the project's version, and the icon.
for program in jumblore.exe jumblore-cli.exe; do
    manifest=$(wrestool -x --raw --type=24 "$folder/$program")
    grep -q '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' <<<"$manifest" ||
        fail "$program names not Windows 10 and 11 in a manifest"
    grep -q '>PerMonitorV2<' <<<"$manifest" || fail "$program is not per-monitor DPI aware"
    grep -q '<longPathAware [^>]*>true<' <<<"$manifest" || fail "$program is not long-path aware"
    wrestool -x --raw --type=16 "$folder/$program" | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
        tr -d '\0' | grep -q "ProductVersion.*$version" || fail "$program has no version $version"
    wrestool -x --raw --type=16 "$folder/$program" | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
        tr -d '\0' | grep -q "ProductName.*Jumblore Generator" || fail "$program: ProductName"
    [ -n "$(wrestool -l --type=14 "$folder/$program")" ] || fail "$program has no icon"
done
echo "programs: a manifest, version $version and the icon on each"

# The window in English, whatever the shell's language: wine gives the program the
# languages LANGUAGE names, and the title searched for is the English one.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
# No menu builder: what an install makes stays in the prefix.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"
# Nothing of the build machine's: the programs must find everything in their folder.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1

wine "$folder/jumblore.exe" >/dev/null 2>&1 &
app=$!
find_window 60 --name '^Jumblore Generator$' >/dev/null ||
    fail "no window titled Jumblore Generator appeared"
echo "window: Jumblore Generator is on the screen"

cd "$samples"
"$linux_cli" --verse -p3 -n400 the-tyger.txt >"$work/linux.out"
wine "$folder/jumblore-cli.exe" --verse -p3 -n400 the-tyger.txt >"$work/windows.out"
cmp "$work/linux.out" "$work/windows.out" || fail "jumblore-cli.exe from the zip differs from Linux"
echo "jumblore-cli.exe from the zip writes the same bytes as the Linux build"
