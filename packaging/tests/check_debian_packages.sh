#!/usr/bin/env bash
# Builds the two Debian packages from the build tree with one cpack run and checks
# them as a Debian maintainer would: lintian finds no error or warning, each holds
# its copyright, changelog and manual page, the binaries are stripped and hardened,
# the command-line package needs no Qt, the dependencies resolve on this system (a
# simulation: nothing is installed), and both programs run from the unpacked files.
set -euo pipefail
# cpack gives the members of a .deb the modes of the umask; the shipped ones are 022.
umask 022
build=$1
version=$2
work=$(mktemp -d)
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
window="$work/out/jumblore_${version}_${arch}.deb"
cli="$work/out/jumblore-cli_${version}_${arch}.deb"
[ -f "$window" ] && [ -f "$cli" ] || fail "expected two packages, got: $(ls "$work/out")"

echo "== lintian"
lintian --info --display-info --pedantic --tag-display-limit 0 "$window" "$cli" \
    >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -E '^[EW]: ' "$work/lintian.log" >/dev/null || fail "lintian reports errors or warnings"
# Lintian tells whether fortified functions are used where they could be.
! grep -E '^[EWI]: .*hardening-' "$work/lintian.log" >/dev/null || fail "lintian finds hardening gaps"

for deb in "$window" "$cli"; do
    package=$(dpkg-deb -f "$deb" Package)
    echo "== $package"
    dpkg-deb -x "$deb" "$work/$package"
    root="$work/$package"
    for file in copyright changelog.gz; do
        [ -f "$root/usr/share/doc/$package/$file" ] || fail "$package lacks $file"
    done
    head -n1 "$root/usr/share/doc/$package/copyright" |
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
        fail "$package: copyright is not in the machine-readable format"
    zcat "$root/usr/share/doc/$package/changelog.gz" | head -n1 |
        grep -q "^jumblore ($version) " || fail "$package: changelog does not start at $version"
    [ -n "$(dpkg-deb -f "$deb" Section)" ] || fail "$package has no Section"
    dpkg-deb -f "$deb" Description | awk 'length > 80 { bad = 1 } END { exit bad }' ||
        fail "$package: a Description line is longer than 80 columns"

    program=$root/usr/bin/$package
    [ -f "$root/usr/share/man/man1/$package.1.gz" ] || fail "$package lacks its manual page"
    ! readelf -S "$program" | grep -q '\.debug_' || fail "$package: $program is not stripped"
    readelf -h "$program" | grep -q 'Type: *DYN' || fail "$package: not a PIE"
    readelf -l "$program" | grep -q GNU_RELRO || fail "$package: no RELRO"
    readelf -d "$program" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "$package: no BIND_NOW"
    echo "$package: Depends: $(dpkg-deb -f "$deb" Depends)"
done

depends=$(dpkg-deb -f "$cli" Depends)
! grep -qi 'qt' <<<"$depends" || fail "jumblore-cli depends on Qt: $depends"
depends=$(dpkg-deb -f "$window" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    grep -qw "$needed" <<<"$depends" || fail "$needed is missing from jumblore's Depends"
done
[ -f "$work/jumblore-cli/usr/share/bash-completion/completions/jumblore-cli" ] ||
    fail "jumblore-cli lacks its bash completion"

# A Wayland session without X needs Qt's Wayland plugin; Qt's dialogs need its own
# translations to be in the window's language.
[ "$(dpkg-deb -f "$window" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
    fail "jumblore does not recommend qt6-wayland and qt6-translations-l10n"

apt-get install --simulate --no-install-recommends "$window" "$cli" >"$work/simulate.log" 2>&1 ||
    { cat "$work/simulate.log"; fail "the packages do not install"; }

[ "$("$work/jumblore-cli/usr/bin/jumblore-cli" --version | head -n 1)" = "jumblore-cli $version" ] ||
    fail "jumblore-cli from the package does not tell its version"
QT_QPA_PLATFORM=offscreen "$work/jumblore/usr/bin/jumblore" >"$work/app.log" 2>&1 &
app=$!
sleep 2
kill -0 "$app" 2>/dev/null || { cat "$work/app.log"; fail "jumblore from the package did not keep running"; }
echo "both packages pass; jumblore from the package is running after 2 s"
