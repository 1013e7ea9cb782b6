#!/usr/bin/env bash
# with_platform_theme.sh THEME SCHEME PLUGINS PROGRAM [ARGUMENT...]: runs PROGRAM under the
# platform theme THEME ("none": the toolkit's own), with a configuration folder of its
# own that holds nothing but, for qt6ct, the key scheme SCHEME ("as-it-comes": no
# configuration at all; otherwise qt6ct's number for the scheme). PLUGINS is Qt's
# plugin folder. Exits 77 (skipped) when the theme is not installed there.
set -uo pipefail
theme=$1
scheme=$2
plugins=$3
shift 3
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
if [ "$theme" = none ]; then
    unset QT_QPA_PLATFORMTHEME
else
    [ -e "$plugins/platformthemes/lib$theme.so" ] || { echo "the $theme theme is not installed"; exit 77; }
    export QT_QPA_PLATFORMTHEME=$theme
    if [ "$scheme" != as-it-comes ]; then
        mkdir -p "$config/$theme"
        printf '[Interface]\nkeyboard_scheme=%s\n' "$scheme" >"$config/$theme/$theme.conf"
    fi
fi
"$@"
