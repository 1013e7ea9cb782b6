#!/usr/bin/env bash
# Runs the installer under wine64 in a fresh prefix, silently, for the user alone (the
# default, and with /CurrentUser) and for every user, each with and without the
# command-line component: the programs installed are the zip's own byte for byte, the
# Start-menu entry and the Apps entry are there (in the 64-bit registry view), named
# "Jumblore Generator", the component puts the folder on the user's or the system's
# PATH and a console in the Start menu, and a silent uninstall leaves no file,
# folder, shortcut or registry key of ours and the PATH as it was. The installer asks
# for no elevation in its manifest; what wine cannot show (a UAC prompt, the elevated
# copy for every user) it does not test.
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

# The version information of the installer, and of the uninstaller it writes, from
# project(), under the one name.
version_information() {
    wrestool -x --raw --type=16 "$1" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0'
}
check_version_information() { # PROGRAM LABEL
    local information
    information=$(version_information "$1")
    grep -q "ProductVersion.*$version" <<<"$information" || fail "$2 has no version information $version"
    grep -q "ProductName.*Jumblore Generator" <<<"$information" || fail "$2: ProductName"
    grep -q "FileDescription.*Jumblore Generator $version Setup" <<<"$information" ||
        fail "$2: FileDescription"
}
check_version_information "$installer" "the installer"
# It asks for no elevation: an install just for the user needs none.
wrestool -x --raw --type=24 "$installer" | grep -q '<requestedExecutionLevel level="asInvoker"' ||
    fail "the installer's manifest asks for more than asInvoker"
echo "installer: version $version as Jumblore Generator, and no elevation asked for"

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

# The Path of the user's or the system's environment, as reg lists it.
environment_key() {
    if [ "$1" = HKLM ]; then
        echo 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
    else
        echo 'HKCU\Environment'
    fi
}
path_of() { # ROOT; nothing when there is no Path
    local listing
    listing=$(wine reg query "$(environment_key "$1")" /v Path 2>&1 | tr -d '\r') || true
    sed -n 's/^ *Path *REG_[A-Z_]* *//p' <<<"$listing"
}

check_mode() {
    local flags=$1 mode=$2 root=$3 folder=$4 menu=$5 path_before console
    console="$menu/Jumblore Generator command line.lnk"
    path_before=$(path_of "$root")
    # shellcheck disable=SC2086 # no flags at all is one of the cases
    wine "$installer" /S $flags </dev/null >/dev/null 2>&1 || fail "$mode: the installer failed"
    [ -d "$folder" ] || fail "$mode: nothing in $folder"
    (cd "$zip_folder" && find . -type f) | while read -r file; do
        cmp -s "$zip_folder/$file" "$folder/$file" || fail "$mode: $file is not the zip's"
    done
    [ -f "$folder/Uninstall.exe" ] || fail "$mode: no uninstaller"
    check_version_information "$folder/Uninstall.exe" "$mode: the uninstaller"
    [ -f "$menu/Jumblore Generator.lnk" ] || fail "$mode: no Start-menu entry in $menu"
    local windows_folder
    windows_folder=$(winepath -w "$folder" 2>/dev/null | tr -d '\r')
    if [[ "$flags" == */CommandLine* ]]; then
        [ -f "$console" ] || fail "$mode: no console entry in $menu"
        local expected="$path_before;$windows_folder"
        [ -n "$path_before" ] || expected=$windows_folder
        [ "$(path_of "$root")" = "$expected" ] ||
            fail "$mode: the PATH is '$(path_of "$root")', not '$expected'"
    else
        [ ! -e "$console" ] || fail "$mode: a console entry without the component"
        [ "$(path_of "$root")" = "$path_before" ] || fail "$mode: the PATH changed without the component"
    fi
    read_entry "$root"
    [ "$(value DisplayName)" = "Jumblore Generator" ] || fail_entry "$mode: DisplayName"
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
    [ ! -e "$console" ] || fail "$mode: left the console entry"
    [ "$(path_of "$root")" = "$path_before" ] ||
        fail "$mode: the PATH is '$(path_of "$root")' after the uninstall, not '$path_before'"
    if [ -z "$path_before" ] &&
        [[ "$(wine reg query "$(environment_key "$root")" /v Path 2>&1)" == *REG_* ]]; then
        fail "$mode: left a Path value that the install made"
    fi
    echo "$mode: a silent uninstall left nothing of ours, and the PATH as it was"
}

one_user=("$user_dir/AppData/Local/Programs/Jumblore"
    "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
all_users=("$drive_c/Program Files/Jumblore" "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs")
programs=$(dirname "${one_user[0]}")
# A fresh profile has no Programs folder of its own: the first install makes it and
# its uninstall takes it away; one that was there stays, even empty.
rm -rf "$programs"
check_mode "" CurrentUser HKCU "${one_user[@]}"
[ ! -e "$programs" ] || fail "the uninstall left the Programs folder it made"
echo "CurrentUser: the Programs folder the install made is gone again"
mkdir -p "$programs"
check_mode "/CurrentUser /CommandLine" CurrentUser HKCU "${one_user[@]}"
[ -d "$programs" ] || fail "the uninstall took away a Programs folder it did not make"
echo "CurrentUser: the Programs folder that was there stays"
# The user's PATH with entries of its own, one of them empty, which stay as they are.
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\tools;;%USERPROFILE%\bin' /f \
    >/dev/null 2>&1 || fail "setting the user's PATH"
check_mode "/CommandLine" CurrentUser HKCU "${one_user[@]}"
check_mode /AllUsers AllUsers HKLM "${all_users[@]}"
check_mode "/AllUsers /CommandLine" AllUsers HKLM "${all_users[@]}"
