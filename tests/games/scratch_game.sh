#!/usr/bin/env bash
# A game added as a newcomer adds one: a copy of the source tree with a folder of its own, its
# packaging files, manual pages and icons, and one river_crossing_game line. Configured (not
# built) for the desktop, the browser and Windows, it must reach the installation's rules, the
# tests' lists, the site and its landing page, and the Windows package's shortcuts and
# installer.
# Usage: scratch_game.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

src=$WORK/src
mkdir "$src"
tar -C "$source_dir" --exclude=./build --exclude=./.git -c . | tar -x -C "$src"

# The game's own folder.
mkdir "$src/kuriatka"
cat >"$src/kuriatka/CMakeLists.txt" <<'CMAKE'
add_executable(kuriatka Project3.cpp)
target_link_libraries(kuriatka PRIVATE framework river_crossing_options river_crossing_game)
picture_resources(kuriatka_pictures kuriatka/pictures.txt)
add_resources(kuriatka ${kuriatka_pictures})
CMAKE
echo 'int main() { return 0; }' >"$src/kuriatka/Project3.cpp"
printf 'POZADIE\nMAINICON VKKICON\n' >"$src/kuriatka/pictures.txt"
echo '<p>Prevezte sliepku a kuriatka.</p>' >"$src/kuriatka/intro.html"
# Its packaging, manual pages and icons, here borrowed from the second game.
cp "$src/packaging/vlk-koza-kapusta.desktop" "$src/packaging/kuriatka.desktop"
cp "$src/packaging/sk.ludozruti.VlkKozaKapusta.metainfo.xml" \
  "$src/packaging/sk.ludozruti.Kuriatka.metainfo.xml"
cp "$src/man/man6/vlk-koza-kapusta.6" "$src/man/man6/kuriatka.6"
cp "$src/man/sk/man6/vlk-koza-kapusta.6" "$src/man/sk/man6/kuriatka.6"
for icon in "$src"/resources/icons/vlk-koza-kapusta[-.]*; do
  cp "$icon" "${icon/vlk-koza-kapusta/kuriatka}"
done
# The one line, after the other games'.
registration='river_crossing_game(kuriatka FOLDER kuriatka NAME "Sliepka a kuriatka" '
registration+='TITLE "SLIEPKA A KURIATKA" SHORT_NAME "Kuriatka" DESCRIPTION "Hádanka o sliepke." '
registration+='METAINFO sk.ludozruti.Kuriatka ICON goat)'
sed -i "/^add_subdirectory(vcl)$/i $registration" "$src/CMakeLists.txt"
grep -qF "$registration" "$src/CMakeLists.txt" || fail "no place for the registration"

configure() {
  local build=$WORK/$1
  shift
  cmake -S "$src" -B "$build" -G Ninja "$@" >"$build.log" 2>&1 ||
    fail "configuring for $build failed: $(tail -n 20 "$build.log")"
}
# Fails unless FILE holds each of the fixed STRINGs.
holds() {
  local file=$1 what=$2 string
  shift 2
  for string in "$@"; do
    grep -qF -- "$string" "$file" || fail "$what lacks $string"
  done
}

configure desktop -DWARNINGS_AS_ERRORS=ON
find "$WORK/desktop" -name cmake_install.cmake -exec cat {} + >"$WORK/install-rules"
holds "$WORK/install-rules" "the installation" \
  '/kuriatka"' 'packaging/kuriatka.desktop' 'packaging/sk.ludozruti.Kuriatka.metainfo.xml' \
  'man/man6/kuriatka.6' 'man/sk/man6/kuriatka.6' 'resources/icons/kuriatka-48.png' \
  'RENAME "kuriatka.png"'
(cd "$WORK/desktop" && ctest --show-only=json-v1) >"$WORK/tests.json"
python3 - "$WORK/tests.json" <<'PYTHON' || fail "the tests' lists leave the game out"
import json, sys
tests = {t["name"]: t.get("command") or [] for t in json.load(open(sys.argv[1]))["tests"]}
wanted = {
    "Link.NoStreams": ["/kuriatka"],
    "Install.IntoPrefix": ["kuriatka", "sk.ludozruti.Kuriatka", "SLIEPKA A KURIATKA"],
    "Pictures.MatchTheGenerator": ["kuriatka=goat"],
}
missing = [(name, arg) for name, args in wanted.items() for arg in args
           if not any(word == arg or word.endswith(arg) for word in tests.get(name, []))]
if missing:
    sys.exit("missing: %s" % missing)
PYTHON

configure web -DCMAKE_TOOLCHAIN_FILE="$src/cmake/emscripten.cmake" -DBUILD_TESTING=OFF
holds "$WORK/web/build.ninja" "the site's build" site/kuriatka.html site/kuriatka-jeden-subor.html \
  site/kuriatka.wasm-gzip site/kuriatka-maskable-512.png kuriatka=goat
holds "$WORK/web/site/kuriatka.webmanifest" "the game's web app manifest" '"Sliepka a kuriatka"' \
  '"Kuriatka"'
holds "$WORK/web/web/landing-sections.html" "the landing page" '<h2>Sliepka a kuriatka</h2>' \
  '<p>Prevezte sliepku a kuriatka.</p>' 'href="kuriatka.html"' 'href="kuriatka-jeden-subor.html"'
# The service worker keeps its page, program, module and manifest.
grep -F sw.js.in "$WORK/web/build.ninja" >"$WORK/worker"
holds "$WORK/worker" "the service worker's files" kuriatka.html kuriatka.js kuriatka.wasm-gzip \
  kuriatka.webmanifest kuriatka-jeden-subor.html

configure windows -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" -DBUILD_TESTING=OFF
find "$WORK/windows" -name cmake_install.cmake -exec cat {} + >"$WORK/install-rules"
holds "$WORK/install-rules" "the Windows package" '/kuriatka.exe"'
holds "$WORK/windows/CPackConfig.cmake" "the installer" 'kuriatka;Sliepka a kuriatka' \
  'GameRuns \"kuriatka\" \"Sliepka a kuriatka\"'
echo "the scratch game reaches the installation, the tests, the site and the Windows package"
