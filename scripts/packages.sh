#!/usr/bin/env bash
# ensure_packages PACKAGE...: installs the Debian packages among these that are
# missing, as root or through sudo; says what to install when it cannot.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
            as_root=(sudo)
        else
            echo "These Debian packages are missing and cannot be installed without root:" >&2
            echo "  sudo apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    # CI runs scripts side by side, and apt takes one at a time: the others wait.
    "${as_root[@]}" flock /var/lib/apt/jumblore-ensure-packages.lock sh -c \
        'DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"' \
        sh "${missing[@]}"
}
