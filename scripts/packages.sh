# Sourced by the scripts: installs the Debian packages named in its arguments that are missing.
install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "missing packages: ${missing[*]} (run as root, or install them with apt-get)" >&2
        return 1
    fi
    echo "installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages debian/control's Build-Depends names, one a line: the first of any alternatives,
# without versions, architectures or build profiles. debhelper-compat, the package build's own
# tool, is left to scripts/package.
build_depends() {
    awk '/^$/ { exit } /^[^ \t]/ { inField = sub(/^Build-Depends:/, "") } inField' \
        "$(dirname "${BASH_SOURCE[0]}")/../debian/control" |
        tr ',' '\n' | sed -e 's/|.*//' -e 's/[[(<:].*//' -e 's/[[:space:]]//g' |
        grep -v -x -e '' -e 'debhelper-compat'
}

# What building the panel and running its tests needs: the package's build dependencies, and the
# compiler and make that Debian assumes for every build.
mapfile -t BUILD_PACKAGES < <(build_depends)
BUILD_PACKAGES+=(build-essential)

# What the Windows cross build and its tests under Wine need: Debian's MinGW-w64 with POSIX
# threads, the host Qt (its tools build Qt for Windows and the project) with its translation tools,
# xz to unpack Qt's source, Qt's Japanese texts, Wine with an X server to draw on, the fonts of the window's captions,
# GoogleTest's sources, NSIS for the installer, xdotool to press at the window, and icoutils for
# the programs' icons (and to read their resources back).
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-tools-dev
    qt6-l10n-tools xz-utils
    qt6-translations-l10n wine64 xvfb fonts-noto-cjk googletest nsis xdotool icoutils)
