#!/usr/bin/env bash
# check_debian_packages.sh OUT VERSION SAMPLES: checks the packages that
# build_debian_packages.sh made in OUT as a Debian maintainer would:
#   - lintian --pedantic on the .changes finds no error or warning;
#   - each package holds exactly its files, with Debian's modes, its copyright,
#     changelog, read-me, manual page and the samples as examples;
#   - the desktop entry and both AppStream components validate, the window's provides
#     only what it ships, and the icon draws with paths alone;
#   - the manual pages are clean and name where the samples are;
#   - the programs are hardened as Debian's flags make them;
#   - the dependencies are dh_shlibdeps', jumblore-cli's without Qt, and jumblore
#     recommends qt6-wayland; both install on this system (a simulation);
#   - both programs run from the unpacked files, the window until it has shown itself.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/x_windows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/lintian.sh"
out=$1
version=$2
samples=$3
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

arch=$(dpkg --print-architecture)
window="$out/jumblore_${version}_${arch}.deb"
cli="$out/jumblore-cli_${version}_${arch}.deb"
changes="$out/jumblore_${version}_${arch}.changes"
for file in "$window" "$cli" "$changes"; do
    [ -f "$file" ] || { echo "FAIL: no $file; the build made: $(ls "$out")"; exit 1; }
done

echo "== lintian"
lintian_clean "$changes" "$work/lintian.log" || fail "lintian reports errors or warnings"

# Every package's own files besides the programs, the manual page and the doc folder.
samples_list=$(cd "$samples" && ls *.txt)
expected_files() {
    local package=$1
    echo "-rwxr-xr-x usr/bin/$package"
    for file in README changelog.gz copyright; do
        echo "-rw-r--r-- usr/share/doc/$package/$file"
    done
    for sample in $samples_list; do
        echo "-rw-r--r-- usr/share/doc/$package/examples/$sample"
    done
    echo "-rw-r--r-- usr/share/man/man1/$package.1.gz"
}
window_files="$(expected_files jumblore)
-rw-r--r-- usr/share/applications/io.github.jumblore.Jumblore.desktop
-rw-r--r-- usr/share/icons/hicolor/48x48/apps/io.github.jumblore.Jumblore.png
-rw-r--r-- usr/share/icons/hicolor/scalable/apps/io.github.jumblore.Jumblore.svg
-rw-r--r-- usr/share/metainfo/io.github.jumblore.Jumblore.metainfo.xml"
cli_files="$(expected_files jumblore-cli)
-rw-r--r-- usr/share/bash-completion/completions/jumblore-cli
-rw-r--r-- usr/share/metainfo/io.github.jumblore.cli.metainfo.xml"

for deb in "$window" "$cli"; do
    package=$(dpkg-deb -f "$deb" Package)
    echo "== $package"
    if [ "$package" = jumblore ]; then expected=$window_files; else expected=$cli_files; fi
    # Mode and path of every file; every folder drwxr-xr-x, owned by root.
    actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $6 }' |
        LC_ALL=C sort)
    [ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] ||
        fail "$package holds other files or modes than expected:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual"))"
    folders=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
    [ -z "$folders" ] || fail "$package has folders of other modes or owners:"$'\n'"$folders"

    dpkg-deb -x "$deb" "$work/$package"
    root="$work/$package"
    head -n1 "$root/usr/share/doc/$package/copyright" |
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
        fail "$package: copyright is not in the machine-readable format"
    zcat "$root/usr/share/doc/$package/changelog.gz" | head -n1 |
        grep -q "^jumblore ($version) " || fail "$package: changelog does not start at $version"
    for sample in $samples_list; do
        cmp -s "$samples/$sample" "$root/usr/share/doc/$package/examples/$sample" ||
            fail "$package: examples/$sample is not the sample"
    done
    grep -q "/usr/share/doc/$package/examples" "$root/usr/share/doc/$package/README" ||
        fail "$package: the read-me does not say where the samples are"

    page="$root/usr/share/man/man1/$package.1.gz"
    zcat "$page" >"$work/$package.1"
    lint=$(mandoc -T lint -W warning "$work/$package.1" 2>&1 || true)
    [ -z "$lint" ] || fail "$package: the manual page has findings: $lint"
    grep -q "^\.It Pa /usr/share/doc/$package/examples\$" "$work/$package.1" ||
        fail "$package: the manual page does not say where the samples are"

    # Debian 12's flags do not give CET's control-flow protection, which
    # hardening-check would ask for (it cannot tell stack clash protection on amd64).
    hardening-check --nocfprotection "$root/usr/bin/$package" ||
        fail "$package: $package is not hardened"

    metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
    findings=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 |
        grep -E '^[EWIP]: ' | grep -v ' cid-contains-uppercase-letter ' || true)
    [ -z "$findings" ] || fail "$package: appstreamcli validate --pedantic: $findings"
    # What the component provides is what the package ships.
    provided=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")
    [ "$provided" = "$package" ] || fail "$package: its metainfo provides [$provided]"
    echo "$package: Depends: $(dpkg-deb -f "$deb" Depends)"
done

desktop-file-validate "$work/jumblore/usr/share/applications/io.github.jumblore.Jumblore.desktop" ||
    fail "the desktop entry does not validate"
svg="$work/jumblore/usr/share/icons/hicolor/scalable/apps/io.github.jumblore.Jumblore.svg"
! grep -q '<text' "$svg" || fail "the icon draws text, which depends on the fonts installed"
grep -q '<path' "$svg" || fail "the icon has no paths"

# dh_shlibdeps' dependencies: versioned libraries, jumblore-cli's without Qt.
depends=$(dpkg-deb -f "$cli" Depends)
grep -q 'libc6 (>= ' <<<"$depends" || fail "jumblore-cli's Depends has no versioned libc6: $depends"
! grep -qi 'qt' <<<"$depends" || fail "jumblore-cli depends on Qt: $depends"
depends=$(dpkg-deb -f "$window" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 qt6-qpa-plugins; do
    grep -qw "$needed" <<<"$depends" || fail "$needed is missing from jumblore's Depends: $depends"
done
grep -q 'libqt6widgets6 (>= ' <<<"$depends" || fail "jumblore's Qt dependency is not versioned: $depends"
# A Wayland session without X needs Qt's Wayland plugin; Qt's dialogs need its own
# translations to be in the window's language.
[ "$(dpkg-deb -f "$window" Recommends)" = "qt6-translations-l10n, qt6-wayland" ] ||
    fail "jumblore does not recommend qt6-translations-l10n and qt6-wayland"

apt-get install --simulate --no-install-recommends "$window" "$cli" >"$work/simulate.log" 2>&1 ||
    { cat "$work/simulate.log"; fail "the packages do not install"; }

[ "$("$work/jumblore-cli/usr/bin/jumblore-cli" --version | head -n 1)" = "jumblore-cli $version" ] ||
    fail "jumblore-cli from the package does not tell its version"
# The window from the package, on an X server of its own: up once it has mapped its
# window, and still running then.
start_xvfb 1280x800x24 || exit 1
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb "$work/jumblore/usr/bin/jumblore" >"$work/app.log" 2>&1 &
app=$!
if ! find_window 60 --onlyvisible --pid "$app" --name '^Jumblore Generator$' >/dev/null; then
    cat "$work/app.log"
    fail "jumblore from the package showed no window"
elif ! kill -0 "$app" 2>/dev/null; then
    cat "$work/app.log"
    fail "jumblore from the package did not keep running"
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=
stop_xvfb
[ "$failed" -eq 0 ] || exit 1
echo "both packages pass; jumblore from the package shows its window"
