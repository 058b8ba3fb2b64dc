#!/usr/bin/env bash
# Installs the Debian packages Taktikon needs (when missing), builds it, then
# either starts the program or runs the whole test suite.
#   scripts/taktikon.sh run [drawing-file ...]
#   scripts/taktikon.sh test
#   scripts/taktikon.sh deb     (the .deb package, into build/pakiet/)
set -euo pipefail
# Drawing files named on the command line are relative to where the user is.
caller_dir=$PWD
cd "$(dirname "$0")/.."
root=$PWD

packages=(cmake ninja-build g++ pkg-config ccache
          qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
          libhpdf-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core poppler-utils qpdf librsvg2-bin
          desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin
          dpkg-dev)

install_missing_packages() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build
}

case "${1:-}" in
    run)
        shift
        install_missing_packages
        build
        cd "$caller_dir"
        exec "$root/build/src/taktikon" "$@"
        ;;
    test)
        install_missing_packages
        build
        QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
        ;;
    deb)
        install_missing_packages
        build
        cpack --config build/CPackConfig.cmake -B build/pakiet
        ;;
    *)
        echo "usage: $0 run [drawing-file ...] | test | deb" >&2
        exit 2
        ;;
esac
