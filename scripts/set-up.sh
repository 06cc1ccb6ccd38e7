# What ./play and ./check share. They source it from the project's root.

# Prints the packages in the lists given that are not installed.
missing_packages() {
    local wanted installed
    wanted=$(sed 's/#.*//' "$@" | xargs -n 1 | sort -u)
    # A package of another architecture is named as wine32:i386.
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n${db:Status-Status} ${binary:Package}\n' |
        sed -n 's/^installed //p' | sort -u)
    comm -23 <(echo "$wanted") <(echo "$installed")
}

install_packages() {
    command -v apt-get > /dev/null && command -v dpkg-query > /dev/null || return 0
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo > /dev/null; then
            echo "There is no sudo here. Install them as root, with this command and root's password, then try again:" >&2
            echo "su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
            exit 1
        fi
    fi
    "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION...] names the first thing that is missing on a system that has no apt.
configure() {
    local tool
    for tool in cmake ninja pkg-config; do
        command -v $tool > /dev/null || { echo "$tool is missing. See packages.txt for all that is needed." >&2; exit 1; }
    done
    cmake --log-level=WARNING --preset "$@" ||
        { echo "packages.txt and tests/packages.txt list what is needed, by its Debian name." >&2; exit 1; }
}
