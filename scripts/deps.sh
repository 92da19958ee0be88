#!/usr/bin/env bash
# Installs the Debian packages that building (deps.sh build), testing (deps.sh test) or
# measuring (deps.sh bench, what bench/all runs) needs, when any of them is missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
          libx11-dev libxrender-dev libdbus-1-dev fonts-dejavu-core)
if [ "${1:-build}" = test ] || [ "${1:-build}" = bench ]; then
  # The desktop's tests: GoogleTest and Benchmark, a private X display with the tools that drive,
  # scale (xrdb), inspect (xwininfo, xprop) and photograph it, a Wayland compositor and a window
  # manager to run on it, the fuzzing compiler, the checks of the sources and of the
  # installation, the package's build (build-essential, which dpkg-buildpackage requires, and the
  # rest of debian/control's Build-Depends) and checks, and ps, which the tests read processes
  # with.
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xdotool x11-xserver-utils x11-utils
             imagemagick libxtst-dev libxdamage-dev weston openbox clang libclang-rt-14-dev
             clang-format libxml2-utils desktop-file-utils build-essential dpkg-dev file debhelper
             lintian appstream mandoc man-db procps)
  # The accessibility tests: a private session bus, the accessibility bus and its registry, the
  # client library's Python bindings that play through them, and the screen reader Orca.
  packages+=(dbus-daemon dbus-bin dbus-session-bus-common at-spi2-core python3-pyatspi orca)
  # The web edition: its compiler, the compressor of its modules, the three engines its pages
  # are tested in (Chromium, Firefox driven through npm's puppeteer-core, which node runs, and
  # WebKitGTK's MiniBrowser with its WebDriver), and Chromium's driver's socket. The desktop's
  # check of a newly registered game configures the tree with this and the Windows toolchain.
  packages+=(emscripten zopfli chromium python3-websocket firefox-esr nodejs webkit2gtk-driver)
  # The Windows edition: cross-compiled, run under Wine, packaged with NSIS, its icons read back,
  # its installer run under a Slovak locale that the test compiles from the locales' sources.
  packages+=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis unzip icoutils locales)
fi
# The tests and the measurements: npm, which installs puppeteer-core and Lighthouse for the
# project alone (into build/npm), unless the machine's Node.js brings an npm of its own.
if { [ "${1:-build}" = test ] || [ "${1:-build}" = bench ]; } && ! command -v npm >/dev/null; then
  packages+=(npm)
fi

# The browser tests' puppeteer-core, for the project alone (into build/npm), once the packages
# are there; never a browser of its own.
npm_packages() {
  [ "${1:-build}" = test ] || [ "${1:-build}" = bench ] || return 0
  local folder
  folder=$(dirname "$(realpath "$0")")/../build/npm
  [ -f "$folder/node_modules/puppeteer-core/package.json" ] && return 0
  mkdir -p "$folder"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$folder" --no-audit --no-fund \
    --loglevel=error puppeteer-core@24.43.1
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  npm_packages "$@"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
npm_packages "$@"
