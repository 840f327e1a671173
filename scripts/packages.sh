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

# What building the panel and its tests needs; the fonts draw the window's Japanese text and the
# symbols that the log pane shows for control bytes, which the tests check.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgtest-dev libgmock-dev fonts-noto-cjk
    fonts-symbola)
