# Shared by scripts/run, scripts/test and the other scripts: where things
# are, and installing the Debian packages that are missing.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TESSMAR_BUILD_DIR:-$ROOT/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages [TAG...]: the packages every script needs, and those
# whose line in packages.txt carries one of the tags. Recommended packages
# are left out: they pull in desktop themes and drivers nothing here uses,
# and would double the download on a fresh machine.
install_packages() {
    local missing=()
    local name tag
    while read -r name tag; do
        case "$name" in ''|'#'*) continue ;; esac
        if [ -n "$tag" ] && [[ " $* " != *" $tag "* ]]; then continue; fi
        if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$name")
        fi
    done < "$ROOT/scripts/packages.txt"
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    # The locale tests compare output under a German locale with that under C.
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
        if [ -f /etc/locale.gen ]; then
            as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
            grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
            as_root locale-gen >/dev/null || true
        fi
    fi
}

# configure TREE OPTION...: a new tree is made for Ninja, which starts a
# test program's files while the libraries it links are still being built;
# a tree made before by another generator keeps it. The scripts build once
# and never edit: the test programs, the tool and the Python module are
# compiled a few files at a time (TESSMAR_UNITY_BUILD).
configure() {
    local tree="$1"
    shift
    local generator=()
    if [ ! -f "$tree/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
    cmake "${generator[@]}" -S "$ROOT" -B "$tree" -DTESSMAR_UNITY_BUILD=ON "$@" >/dev/null
}

configure_and_build() {
    configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTESSMAR_WERROR=ON -DTESSMAR_REQUIRE_ALL=ON "$@"
    cmake --build "$BUILD" -j "$JOBS"
}
