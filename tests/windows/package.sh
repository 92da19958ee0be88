#!/usr/bin/env bash
# The Windows edition as handed out: each exe imports only the system's own DLLs, the zip holds
# exactly both exes, and the installer, run silently under Wine, puts them and their Start-menu
# shortcuts in place, and its uninstaller takes them all away again.
# Usage: package.sh BUILD_DIR "RUNNER PREFIX" OBJDUMP
set -uo pipefail
BUILD=$1 RUN=$2 OBJDUMP=$3
PREFIX=${RUN##* }
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cd "$BUILD" || exit 1
cpack -G "ZIP;NSIS" >cpack.log 2>&1 || fail "cpack: $(tail -n 5 cpack.log)"
zip=$(ls ./*-windows.zip) installer=$(ls ./*-windows.exe)

for exe in app/misionari.exe vkk/vlk-koza-kapusta.exe; do
  imports=$("$OBJDUMP" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort)
  unexpected=$(grep -vxE 'kernel32.dll|user32.dll|gdi32.dll|msvcrt.dll' <<<"$imports")
  [ -z "$unexpected" ] || fail "$exe imports $unexpected"
done

listed=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort | tr '\n' ' ')
[ "$listed" = "bin/misionari.exe bin/vlk-koza-kapusta.exe " ] || fail "the zip holds $listed"

target="$PREFIX/drive_c/RiverCrossingTest"
rm -rf "$target"
$RUN "$installer" /S '/D=C:\RiverCrossingTest' >/dev/null 2>&1 || fail "the installer failed"
for file in bin/misionari.exe bin/vlk-koza-kapusta.exe Uninstall.exe; do
  [ -f "$target/$file" ] || fail "the installer left out $file"
done
shortcuts() { find "$PREFIX/drive_c" -name '*.lnk' \( -name 'Ľudožrúti*' -o -name 'Vlk, koza*' \); }
[ "$(shortcuts | wc -l)" -eq 2 ] || fail "Start-menu shortcuts: $(shortcuts)"

# "_?=" keeps the uninstaller where it is, so that it ends before this goes on.
$RUN "$target/Uninstall.exe" /S '_?=C:\RiverCrossingTest' >/dev/null 2>&1 ||
  fail "the uninstaller failed"
[ ! -e "$target/bin" ] || fail "the uninstaller left $(ls "$target/bin")"
[ "$(shortcuts | wc -l)" -eq 0 ] || fail "the uninstaller left $(shortcuts)"
echo "package: $(du -k "$zip" | cut -f1) KB zip, $(du -k "$installer" | cut -f1) KB installer; installed and uninstalled"
