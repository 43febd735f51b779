#!/usr/bin/env bash
# Set-up on a fresh Debian 12 machine: installs what is missing, builds, then either starts the
# program on the demo well ("run") or runs every test ("test").
#   bash tools/setup.sh run     build and start the program on a demo well
#   bash tools/setup.sh test    build and run every test through CTest
#   bash tools/setup.sh package build the Debian package build/zel_VERSION_amd64.deb
set -euo pipefail

mode=${1:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZEL_BUILD_DIR:-$root/build}
jobs=${ZEL_JOBS:-$(nproc)}

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl1-mesa-dev libzip-dev libssl-dev libpugixml-dev
                fonts-dejavu-core libcups2-dev fonts-liberation2 qt6-serialport-dev librsvg2-bin libmariadb-dev
                libjemalloc-dev)
# Registering the viewer for ".zelpack" files in the user's desktop.
desktop_packages=(shared-mime-info desktop-file-utils)
# Making the Debian package (library dependencies from dpkg-shlibdeps) and checking it.
package_packages=(dpkg-dev file)
package_check_packages=(lintian appstream strace)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libxml2-utils unrtf mariadb-server
               mariadb-client openssl clang libclang-rt-14-dev clang-format python3 ccache p7zip-full zip python3-uno
               poppler-utils cups cups-daemon cups-client cups-filters printer-driver-cups-pdf ghostscript
               socat locales "${desktop_packages[@]}" "${package_packages[@]}" "${package_check_packages[@]}")
# The report tests drive LibreOffice Calc; without an office installed, the variant without windows.
command -v soffice >/dev/null || test_packages+=(libreoffice-calc-nogui)

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || echo "$p"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# The window is tested under a comma-decimal locale (a German rig laptop): its numbers must still
# be written and read with a point. Generates de_DE.UTF-8 once (root, or sudo).
ensure_test_locale() {
    locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$' && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    if grep -qE '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
        $sudo sed -i -E 's/^# *(de_DE\.UTF-8 UTF-8)/\1/' /etc/locale.gen
    elif ! grep -qE '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen >/dev/null
}

install_node_tools() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        install_packages nodejs npm
    fi
    # The independent LAS reader the export tests compare against.
    local dir
    for dir in "$root"/export/tests/*/reader; do
        [ -f "$dir/package.json" ] || continue
        if [ ! -d "$dir/node_modules" ] || [ "$dir/package.json" -nt "$dir/node_modules" ]; then
            (cd "$dir" && npm install --no-audit --no-fund --silent >/dev/null && touch node_modules)
        fi
    done
}

configure_and_build() {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
}

case "$mode" in
run)
    install_packages "${build_packages[@]}" "${desktop_packages[@]}"
    # Reports open in LibreOffice Calc; an installed office (with or without its windows) is kept.
    command -v soffice >/dev/null || install_packages libreoffice-calc
    install_packages python3-uno
    configure_and_build -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCHMARKS=OFF
    # Opening a ".zelpack" file in the file manager starts the viewer with it (user's data folder, no root).
    bash "$root/tools/desktop/install.sh" "$build/bin/zel" || echo "desktop integration not installed" >&2
    demo="$build/bin/DEMO"
    [ -f "$demo/DEMO.hdr" ] || "$build/bin/zelcli" demo "$demo"
    exec "$build/bin/zel" --open "$demo" "${@:2}"
    ;;
test)
    install_packages "${build_packages[@]}" "${test_packages[@]}"
    ensure_test_locale
    install_node_tools
    configure_and_build -DZEL_BUILD_TESTS=ON -DZEL_BUILD_BENCHMARKS=ON
    # Bounded fuzzing of the importers' readers and of a whole well (a clang build of their own),
    # then the tests.
    if [ -x "$root/fuzz/run-fuzz.sh" ]; then
        ZEL_FUZZ_BUILD="$build-fuzz" "$root/fuzz/run-fuzz.sh" "${ZEL_FUZZ_SECONDS:-30}" > "$build-fuzz.log" 2>&1 ||
            { tail -n 60 "$build-fuzz.log"; echo "fuzzing found a crash: see $build-fuzz.log" >&2; exit 1; }
        echo "fuzzing: no crash (log in $build-fuzz.log)"
    fi
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 300
    ;;
package)
    install_packages "${build_packages[@]}" "${desktop_packages[@]}" "${package_packages[@]}"
    # The blank reports are converted by LibreOffice at build time; the package ships them.
    command -v soffice >/dev/null || install_packages libreoffice-calc-nogui
    configure_and_build -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCHMARKS=OFF
    cmake --build "$build" --target package
    ;;
*)
    echo "usage: bash tools/setup.sh run|test|package" >&2
    exit 2
    ;;
esac
