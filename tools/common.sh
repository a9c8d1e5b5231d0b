# Shared by ./play, ./test and .ci/run; they source it from the top of the checkout.

# install_packages NAME...: installs those of Debian's packages that are missing, saying so.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see tools/packages.txt for what Morvask needs." >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Installing needs root or sudo: install these packages as root, then run this again." >&2
            return 1
        }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# packages_in FILE: its package names, without comments.
packages_in() {
    sed 's/#.*//' "$1"
}

# build PRESET [TARGET...]: installs what is needed and builds into build/PRESET.
build() {
    local preset=$1
    shift
    # shellcheck disable=SC2046
    install_packages $(packages_in tools/packages.txt)
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
