#!/usr/bin/env bash
# The Windows edition as handed out. Each exe imports only the system's own DLLs and none of
# the functions newer than the Windows its header and the README name; each carries its own
# icon group (the committed icon file) and a version resource naming it. The zip holds both
# exes, the licence and the read-me; the installer shows the licence. Run silently under Wine,
# the installer puts everything and the Start-menu shortcuts in place; while an installed game
# runs, neither the uninstaller nor a second installation changes anything and both fail; the
# uninstaller then takes everything away, its registry keys and the vendor's included.
# Usage: package.sh BUILD_DIR "RUNNER PREFIX" OBJDUMP SOURCE_DIR WMCLOSE VERSION
set -uo pipefail
BUILD=$1 RUN=$2 OBJDUMP=$3 SOURCE=$4 WMCLOSE=$5 VERSION=$6
source "$(dirname "$0")/winsession.sh"
PREFIX=${RUN##* }
cd "$BUILD" || exit 1
# Wine's desktop keeps the display of the server's first program, and the game shows a window
# here: a display first, and a server of the prefix's that starts on it.
start_display
WINEPREFIX=$PREFIX wineserver -k 2>/dev/null
WINEPREFIX=$PREFIX wineserver -w
cpack -G "ZIP;NSIS" >cpack.log 2>&1 || fail "cpack: $(tail -n 5 cpack.log)"
zip=$(ls ./*-windows.zip) installer=$(ls ./*-windows.exe)
# The text as the source has it: without the byte-order mark and CR line ends of Windows'.
unix_text() { sed '1s/^\xEF\xBB\xBF//; s/\r$//' "$1"; }

# The README's minimum, "Windows N (version MAJOR.MINOR)", is each exe's subsystem version.
minimum=$(grep -o 'Windows [0-9.]* (version [0-9]*\.[0-9]*)' "$SOURCE/README.md" | head -n1 |
  sed 's/.*version \(.*\))/\1/')
[ -n "$minimum" ] || fail "the README names no minimum Windows"
# Functions of Windows 10 that the programs may only look up at run time.
newer='GetDpiForSystem|GetDpiForWindow|AdjustWindowRectExForDpi|GetSystemMetricsForDpi|SetProcessDpiAwarenessContext|SetThreadDpiAwarenessContext|EnableNonClientDpiScaling|GetDpiForMonitor'
for program in misionari vlk-koza-kapusta; do
  exe=$(ls app/$program.exe vkk/$program.exe 2>/dev/null)
  header=$("$OBJDUMP" -p "$exe")
  imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$header" | tr '[:upper:]' '[:lower:]' | sort)
  unexpected=$(grep -vxE 'kernel32.dll|user32.dll|gdi32.dll|msvcrt.dll' <<<"$imports")
  [ -z "$unexpected" ] || fail "$exe imports $unexpected"
  named=$(grep -owE "$newer" <<<"$header" | sort -u | tr '\n' ' ')
  [ -z "$named" ] || fail "$exe imports $named, which Windows $minimum lacks"
  subsystem=$(awk '/MajorSubsystemVersion/ { major = $2 } /MinorSubsystemVersion/ { minor = $2 }
                   END { print major "." minor }' <<<"$header")
  [ "$subsystem" = "$minimum" ] || fail "$exe declares Windows $subsystem, the README $minimum"

  # The icon group is the committed icon file, which wrestool gives back padded with zeros.
  icon="$SOURCE/resources/icons/$program.ico"
  wrestool -x -t 14 -n MAINICON "$exe" -o "$WORK/$program.ico" || fail "$exe has no icon group"
  cmp -s -n "$(stat -c %s "$icon")" "$WORK/$program.ico" "$icon" ||
    fail "the icon group of $exe is not $icon"
  sizes=$(icotool -l "$WORK/$program.ico" | sed 's/.*--width=\([0-9]*\).*/\1/' | tr '\n' ' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "the icon of $exe has the sizes $sizes"

  # The version resource's strings, read from its tree of blocks (each: length, value's
  # length, type, UTF-16 key, value; 32-bit aligned).
  wrestool -x --raw -t 16 "$exe" -o "$WORK/$program.version" || fail "$exe has no version"
  python3 - "$WORK/$program.version" >"$WORK/$program.strings" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
def walk(at, end):
    while at + 6 <= end:
        length, value_length, text = struct.unpack_from("<HHH", data, at)
        if length == 0:
            return
        key_end = at + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        value_at = (key_end + 2 + 3) & ~3
        children = (value_at + value_length * (2 if text else 1) + 3) & ~3
        if text and value_length and children >= at + length:
            key = data[at + 6:key_end].decode("utf-16-le")
            value = data[value_at:value_at + 2 * value_length].decode("utf-16-le")
            print(key + "=" + value.rstrip("\0"))
        else:
            walk(children, at + length)
        at = (at + length + 3) & ~3
walk(0, len(data))
PYTHON
  case $program in
    misionari) name="Ľudožrúti a misionári" ;;
    vlk-koza-kapusta) name="Vlk, koza a kapusta" ;;
  esac
  for pair in "ProductName=$name" "FileDescription=$name" "FileVersion=$VERSION" \
    "ProductVersion=$VERSION" "OriginalFilename=$program.exe" \
    "LegalCopyright=$(grep -m1 '^Copyright' "$SOURCE/LICENSE")"; do
    grep -qxF "$pair" "$WORK/$program.strings" ||
      fail "the version of $exe lacks '$pair': $(cat "$WORK/$program.strings")"
  done
done
! cmp -s "$WORK/misionari.ico" "$WORK/vlk-koza-kapusta.ico" || fail "both exes have one icon"

listed=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort | tr '\n' ' ')
[ "$listed" = "LICENSE.txt README.txt bin/misionari.exe bin/vlk-koza-kapusta.exe " ] ||
  fail "the zip holds $listed"
unzip -p "$zip" '*/LICENSE.txt' >"$WORK/zipped-licence"
unix_text "$WORK/zipped-licence" | cmp -s - "$SOURCE/LICENSE" || fail "the zip's licence is not LICENSE"
# The installer's licence page shows the licence.
page=$(sed -n 's/^\s*!insertmacro MUI_PAGE_LICENSE "\(.*\)"/\1/p' _CPack_Packages/*/NSIS/project.nsi)
[ -n "$page" ] || fail "the installer has no licence page"
unix_text "$page" | cmp -s - "$SOURCE/LICENSE" || fail "the licence page shows $page, not LICENSE"

target="$PREFIX/drive_c/RiverCrossingTest"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ludozruti a misionari'
vendor_key='HKLM\Software\River Crossing developers'
has_key() { $RUN reg query "$1" >/dev/null 2>&1; }
# What an installation is: its files with their sums, its shortcuts, its registry keys.
state() {
  (cd "$target" 2>/dev/null && find . -type f -exec md5sum {} + | sort)
  shortcuts
  has_key "$uninstall_key" && echo "uninstall key"
  has_key "$vendor_key" && echo "vendor key"
}
shortcuts() { find "$PREFIX/drive_c" -name '*.lnk' \( -name 'Ľudožrúti*' -o -name 'Vlk, koza*' \); }
uninstall() { $RUN "$target/Uninstall.exe" /S '_?=C:\RiverCrossingTest' >/dev/null 2>&1; }
rm -rf "$target"
$RUN "$installer" /S '/D=C:\RiverCrossingTest' >/dev/null 2>&1 || fail "the installer failed"
for file in bin/misionari.exe bin/vlk-koza-kapusta.exe LICENSE.txt README.txt Uninstall.exe; do
  [ -f "$target/$file" ] || fail "the installer left out $file"
done
[ "$(shortcuts | wc -l)" -eq 2 ] || fail "Start-menu shortcuts: $(shortcuts)"
has_key "$uninstall_key" || fail "the installer wrote no uninstall key"

# With the installed game running, both fail and change nothing.
start_program $RUN "$target/bin/misionari.exe"
installed=$(state)
uninstall && fail "the uninstaller succeeded while the game ran"
[ "$(state)" = "$installed" ] || fail "the uninstaller changed, while the game ran: $(diff <(echo "$installed") <(state))"
$RUN "$installer" /S '/D=C:\RiverCrossingTest' >/dev/null 2>&1 &&
  fail "the installer succeeded while the game ran"
[ "$(state)" = "$installed" ] || fail "the installer changed, while the game ran: $(diff <(echo "$installed") <(state))"
close_and_expect_success "$WMCLOSE"

# "_?=" keeps the uninstaller where it is, so that it ends before this goes on, and there it
# cannot delete itself: all but itself goes.
uninstall || fail "the uninstaller failed"
[ "$(find "$target" -mindepth 1)" = "$target/Uninstall.exe" ] ||
  fail "the uninstaller left $(find "$target" -mindepth 1)"
rm -r "$target"
[ -z "$(state)" ] || fail "the uninstaller left $(state)"
echo "package: $(du -k "$zip" | cut -f1) KB zip, $(du -k "$installer" | cut -f1) KB installer; icons, versions, imports for Windows $minimum and the licence as they should be; installed, refused while the game ran, uninstalled"
