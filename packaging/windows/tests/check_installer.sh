#!/usr/bin/env bash
# Runs the installer under wine64 in a fresh prefix, silently, once for the user alone
# and once for every user: the programs installed are the zip's own byte for byte, the
# Start-menu entry and the Apps entry are there (in the 64-bit registry view), and a
# silent uninstall leaves no file, folder, shortcut or registry key of ours.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
cleanup() {
    WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# cpack packs what the build tree holds, and the installer target builds first: the
# programs are brought up to date before either, so that both get the same ones.
cmake --build "$build" --target jumblore jumblore-cli >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "the build"; }
(cd "$build" && cpack -G ZIP -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
cmake --build "$build" --target windows_installer >"$work/installer.log" 2>&1 ||
    { cat "$work/installer.log"; fail "the installer"; }
installer="$build/packages/jumblore-$version-win64.exe"
(cd "$work" && unzip -q "$work/out/jumblore-$version-win64.zip")
zip_folder="$work/jumblore-$version-win64"

# The installer's own version information, from project().
wrestool -x --raw --type=16 "$installer" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' |
    grep -q "ProductVersion.*$version" || fail "the installer has no version information $version"

# No menu builder: what an install makes stays in the prefix.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1
drive_c="$WINEPREFIX/drive_c"
user_dir=$(ls -d "$drive_c"/users/*/ | grep -v '/Public/$' | head -1)
entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\Jumblore'

# The Apps entry's values under ROOT, read once after each install, as reg lists them;
# the checks look at the listing alone, which a failure shows whole.
read_entry() {
    entry_listing=$(wine reg query "$1\\$entry" 2>&1 | tr -d '\r') || true
}
value() { # NAME: the data of one value of the entry read last
    sed -n "s/^ *$1 *REG_[A-Z]* *//p" <<<"$entry_listing"
}
fail_entry() {
    echo "$entry_listing"
    fail "$@"
}
# Everything of ours the registry holds, in both views. What reg lists counts, not its
# exit status: a key that is there is listed under its full name, and a missing one
# gets a message, on standard output too.
registry_of_ours() {
    local listing
    for root in HKCU HKLM; do
        for key in "Software\\Jumblore" "Software\\The Jumblore developers" "$entry" \
            "Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Jumblore"; do
            listing=$(wine reg query "$root\\$key" 2>/dev/null) || true
            [[ "$listing" == *HKEY_* ]] && echo "$root\\$key"
        done
    done
    true
}

check_mode() {
    local flags=$1 mode=$2 root=$3 folder=$4 menu=$5
    # shellcheck disable=SC2086 # no flags at all is one of the cases
    wine "$installer" /S $flags </dev/null >/dev/null 2>&1 || fail "$mode: the installer failed"
    [ -d "$folder" ] || fail "$mode: nothing in $folder"
    (cd "$zip_folder" && find . -type f) | while read -r file; do
        cmp -s "$zip_folder/$file" "$folder/$file" || fail "$mode: $file is not the zip's"
    done
    [ -f "$folder/Uninstall.exe" ] || fail "$mode: no uninstaller"
    [ -f "$menu/Jumblore Generator.lnk" ] || fail "$mode: no Start-menu entry in $menu"
    read_entry "$root"
    [ "$(value DisplayName)" = "Jumblore $version" ] || fail_entry "$mode: DisplayName"
    [ "$(value DisplayVersion)" = "$version" ] || fail_entry "$mode: DisplayVersion"
    [ "$(value Publisher)" = "The Jumblore developers" ] || fail_entry "$mode: Publisher"
    [[ "$(value DisplayIcon)" == *'jumblore.exe"' ]] || fail_entry "$mode: DisplayIcon"
    local size
    size=$(value EstimatedSize)
    [ -n "$size" ] && [ $((size)) -gt 1000 ] || fail_entry "$mode: EstimatedSize '$size'"
    [[ "$(value UninstallString)" == *"Uninstall.exe\" /$mode" ]] || fail_entry "$mode: UninstallString"
    local quiet
    quiet=$(value QuietUninstallString)
    [[ "$quiet" == *"Uninstall.exe\" /$mode /S" ]] || fail_entry "$mode: QuietUninstallString '$quiet'"
    [ "$(registry_of_ours)" = "$root\\$entry" ] ||
        fail "$mode: registry keys of ours: $(registry_of_ours | tr '\n' ' ')"
    echo "$mode (${flags:-no flag}): installed into $(basename "$(dirname "$folder")")/Jumblore, the zip's files, a Start-menu entry and an Apps entry in $root"

    # The quiet uninstall as Apps runs it.
    local uninstaller=${quiet%% /*}
    uninstaller=${uninstaller//\"/}
    wine "$uninstaller" "/$mode" /S </dev/null >/dev/null 2>&1 || fail "$mode: the uninstaller failed"
    # The uninstaller runs on from a copy of itself, so that it can delete its own file;
    # it is done when its entry is gone.
    for _ in $(seq 120); do
        [ -z "$(registry_of_ours)" ] && [ ! -e "$folder" ] && break
        sleep 0.5
    done
    [ ! -e "$folder" ] || fail "$mode: left $(find "$folder" | head -5 | tr '\n' ' ')"
    [ ! -e "$menu/Jumblore Generator.lnk" ] || fail "$mode: left the Start-menu entry"
    [ -z "$(registry_of_ours)" ] || fail "$mode: left $(registry_of_ours | tr '\n' ' ')"
    echo "$mode: a silent uninstall left nothing of ours"
}

one_user=("$user_dir/AppData/Local/Programs/Jumblore"
    "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
all_users=("$drive_c/Program Files/Jumblore" "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs")
check_mode /CurrentUser CurrentUser HKCU "${one_user[@]}"
check_mode /AllUsers AllUsers HKLM "${all_users[@]}"
# wine's user is an administrator, so with no flag the installer takes every user, as
# it does when elevated; unelevated, it takes the one.
check_mode "" AllUsers HKLM "${all_users[@]}"
