# Sourced by the other scripts: installs what is missing and builds. Writes only to standard error.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
build=$root/build

# dpkg-dev: Debian 13's Scilab launcher calls dpkg-architecture without depending on it.
module_packages=(g++ cmake make libgmp-dev libmpfr-dev scilab-cli scilab-include dpkg-dev)
developer_packages=("${module_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev)

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) || {
        printf '%s\n' "$output" >&2
        return 1
    }
}

# install_packages PACKAGE...
install_packages() {
    if ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && command -v scilab-cli >/dev/null && return
        echo "Please install what these Debian packages provide: $*" >&2
        return 1
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    quietly "${as_root[@]}" apt-get update || echo "Going on with the package lists at hand." >&2
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# is_configured DIRECTORY: completely, and since the checkout last moved
is_configured() {
    grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$1/CMakeCache.txt" &&
        [[ -e $1/cmake_install.cmake ]]
}

# configure DIRECTORY [CMAKE OPTION...]
configure() {
    local fresh=()
    is_configured "$1" || fresh=(--fresh)
    quietly cmake "${fresh[@]}" -S "$root" -B "$@"
}

# compile DIRECTORY [TARGET...]
compile() {
    quietly cmake --build "$1" --parallel "$(nproc)" ${2:+--target "${@:2}"}
}

# The project's C++ files, one to a line.
cxx_files() {
    find "$root"/{mp_lib,host,gateway,scilab,tests,bench} -name '*.[ch]pp' -o -name '*.hxx'
}
