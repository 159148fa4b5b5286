# shellcheck shell=bash
# Sourced from the repository's root by every script that needs packages or a build.

# Installs those of the named Debian packages that are missing.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_project_packages() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' packages.txt)
    install_missing "${packages[@]}"
}

# build PRESET [TARGET]: without a target, builds what the preset names (all, for most).
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"}
}
