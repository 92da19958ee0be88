#!/usr/bin/env bash
# The Windows edition as handed out. Each exe imports only the system's own DLLs and none of
# the functions newer than the Windows its header and docs/windows.md name; each carries its own
# icon group (the committed icon file) and a version resource naming it, and so does the
# installer. The zip holds both exes, the licence and the read-me; the installer shows the
# licence. Run silently under Wine, the installer puts everything, the Start-menu shortcuts and
# the Uninstall entry (each value of its type) in place; while an installed game runs, started
# by an upper-case or a long path, neither the uninstaller (as the entry runs it) nor another
# installation changes anything, nor leaves a folder, and both fail (not silent, after asking
# to close the game in the locale's language, English or Slovak); installed again, the game
# stays where it is, and installed into another folder, it moves there; the uninstaller then
# takes everything away, its registry keys and the vendor's included.
# The games come as each exe and its registered name; the first one's icon is the installer's.
# Usage: package.sh BUILD_DIR "RUNNER PREFIX" OBJDUMP SOURCE_DIR WMCLOSE VERSION SYSTEM_WINDOWS
#        (EXE NAME)...
set -uo pipefail
BUILD=$1 RUN=$2 OBJDUMP=$3 SOURCE=$4 WMCLOSE=$5 VERSION=$6 SYSTEM_WINDOWS=$7
shift 7
PROGRAMS=() INSTALLED_EXES=()
declare -A EXES=() NAMES=()
while [ $# -ge 2 ]; do
  program=$(basename "$1" .exe)
  PROGRAMS+=("$program") INSTALLED_EXES+=("bin/$program.exe")
  EXES[$program]=$1 NAMES[$program]=$2
  shift 2
done
FIRST=${PROGRAMS[0]}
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

# The minimum docs/windows.md names, "Windows N (version MAJOR.MINOR)", is each exe's subsystem
# version.
minimum=$(grep -o 'Windows [0-9.]* (version [0-9]*\.[0-9]*)' "$SOURCE/docs/windows.md" | head -n1 |
  sed 's/.*version \(.*\))/\1/')
[ -n "$minimum" ] || fail "docs/windows.md names no minimum Windows"
# Functions of Windows 10 that the programs may only look up at run time.
newer='GetDpiForSystem|GetDpiForWindow|AdjustWindowRectExForDpi|GetSystemMetricsForDpi|SetProcessDpiAwarenessContext|SetThreadDpiAwarenessContext|EnableNonClientDpiScaling|GetDpiForMonitor'
# The strings of a version resource, KEY=VALUE, read from its tree of blocks (each: length,
# value's length, type, UTF-16 key, value; 32-bit aligned).
version_strings() {
  python3 - "$1" <<'PYTHON'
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
}

for program in "${PROGRAMS[@]}"; do
  exe=${EXES[$program]}
  header=$("$OBJDUMP" -p "$exe")
  imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$header" | tr '[:upper:]' '[:lower:]' | sort)
  unexpected=$(grep -vxE 'kernel32.dll|user32.dll|gdi32.dll|msvcrt.dll' <<<"$imports")
  [ -z "$unexpected" ] || fail "$exe imports $unexpected"
  named=$(grep -owE "$newer" <<<"$header" | sort -u | tr '\n' ' ')
  [ -z "$named" ] || fail "$exe imports $named, which Windows $minimum lacks"
  subsystem=$(awk '/MajorSubsystemVersion/ { major = $2 } /MinorSubsystemVersion/ { minor = $2 }
                   END { print major "." minor }' <<<"$header")
  [ "$subsystem" = "$minimum" ] || fail "$exe declares Windows $subsystem, docs/windows.md $minimum"

  # The icon group is the committed icon file, which wrestool gives back padded with zeros.
  icon="$SOURCE/resources/icons/$program.ico"
  wrestool -x -t 14 -n MAINICON "$exe" -o "$WORK/$program.ico" || fail "$exe has no icon group"
  cmp -s -n "$(stat -c %s "$icon")" "$WORK/$program.ico" "$icon" ||
    fail "the icon group of $exe is not $icon"
  sizes=$(icotool -l "$WORK/$program.ico" | sed 's/.*--width=\([0-9]*\).*/\1/' | tr '\n' ' ')
  [ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "the icon of $exe has the sizes $sizes"

  # The version resource's strings.
  wrestool -x --raw -t 16 "$exe" -o "$WORK/$program.version" || fail "$exe has no version"
  version_strings "$WORK/$program.version" >"$WORK/$program.strings"
  name=${NAMES[$program]}
  for pair in "ProductName=$name" "FileDescription=$name" "FileVersion=$VERSION" \
    "ProductVersion=$VERSION" "OriginalFilename=$program.exe" \
    "LegalCopyright=$(grep -m1 '^Copyright' "$SOURCE/LICENSE")"; do
    grep -qxF "$pair" "$WORK/$program.strings" ||
      fail "the version of $exe lacks '$pair': $(cat "$WORK/$program.strings")"
  done
done
for program in "${PROGRAMS[@]:1}"; do
  ! cmp -s "$WORK/$FIRST.ico" "$WORK/$program.ico" || fail "$program.exe has the icon of $FIRST.exe"
done

listed=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' LICENSE.txt README.txt "${INSTALLED_EXES[@]}" | LC_ALL=C sort |
  tr '\n' ' ')
[ "$listed" = "$expected" ] ||
  fail "the zip holds $listed"
unzip -p "$zip" '*/LICENSE.txt' >"$WORK/zipped-licence"
unix_text "$WORK/zipped-licence" | cmp -s - "$SOURCE/LICENSE" || fail "the zip's licence is not LICENSE"
# The installer's licence page shows the licence.
page=$(sed -n 's/^\s*!insertmacro MUI_PAGE_LICENSE "\(.*\)"/\1/p' _CPack_Packages/*/NSIS/project.nsi)
[ -n "$page" ] || fail "the installer has no licence page"
unix_text "$page" | cmp -s - "$SOURCE/LICENSE" || fail "the licence page shows $page, not LICENSE"

# The installer's own icon and version: the first game's icon group, its name and version.
wrestool -x -t 14 "$installer" -o "$WORK/installer.ico" || fail "the installer has no icon group"
icon="$SOURCE/resources/icons/$FIRST.ico"
cmp -s -n "$(stat -c %s "$icon")" "$WORK/installer.ico" "$icon" || fail "the installer's icon is not $icon"
wrestool -x --raw -t 16 "$installer" -o "$WORK/installer.version" || fail "the installer has no version"
version_strings "$WORK/installer.version" >"$WORK/installer.strings"
for pair in "ProductName=Ľudožrúti a misionári" "ProductVersion=$VERSION" "FileVersion=$VERSION" \
  "LegalCopyright=$(grep -m1 '^Copyright' "$SOURCE/LICENSE")"; do
  grep -qxF "$pair" "$WORK/installer.strings" ||
    fail "the installer's version lacks '$pair': $(cat "$WORK/installer.strings")"
done

first="$PREFIX/drive_c/RiverCrossingTest" second="$PREFIX/drive_c/RiverCrossingOther"
long="$PREFIX/drive_c/$(printf 'd%.0s' {1..120})"
target=$first
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ludozruti a misionari'
vendor_key='HKLM\Software\River Crossing developers'
# Reads the registry as reg does (its arguments) and prints what it finds; fails when it finds
# nothing. Asked again when reg fails otherwise, as it seldom does under load.
reg_query() {
  local out
  for _ in 1 2 3; do
    out=$($RUN reg query "$@" 2>&1) && { tr -d '\r' <<<"$out"; return 0; }
    grep -q "Unable to find" <<<"$out" && return 1
    sleep 0.2
  done
  fail "reg query $* failed: $out"
}
has_key() { reg_query "$1" >/dev/null; }
# The type and the value of the Uninstall entry's value NAME: "REG_SZ text".
entry() {
  reg_query "$uninstall_key" /v "$1" | sed -n "s/^ *$1 \{1,\}\(REG_[A-Z_]*\) \{1,\}/\1 /p"
}
# What the installations are: their files with their sums, the shortcuts, the registry keys.
state() {
  for folder in "$first" "$second"; do
    [ -d "$folder" ] && (cd "$folder" && find . -type f -exec md5sum {} + | sed "s|  \.|  $folder|")
  done | sort
  shortcuts
  uninstall_shortcut
  has_key "$uninstall_key" && echo "uninstall key: $(entry InstallLocation)"
  has_key "$vendor_key" && echo "vendor key"
}
shortcuts() {
  local program named=()
  for program in "${PROGRAMS[@]}"; do
    named+=(${named[0]:+-o} -name "${NAMES[$program]}*")
  done
  find "$PREFIX/drive_c" -name '*.lnk' \( "${named[@]}" \)
}
# The Start-menu shortcut to the uninstaller, named in the installer's language.
uninstall_shortcut() { find "$PREFIX/drive_c" -name '*.lnk' \( -name 'Uninstall*' -o -name 'Odinštal*' \); }
expect_uninstall_shortcut() {
  [ "$(uninstall_shortcut | sed 's|.*/||')" = "$1" ] ||
    fail "the uninstaller's shortcut after $2: $(uninstall_shortcut), not $1"
}
# Runs the Uninstall entry's silent command as a script or a package manager does.
uninstall() {
  local command exe rest args
  command=$(entry QuietUninstallString)
  command=${command#REG_SZ }
  exe=${command#\"}
  exe=${exe%%\"*}
  rest=${command#\""$exe"\"}
  read -ra args <<<"$rest"
  $RUN "$exe" "${args[@]}" >/dev/null 2>&1
}
# Waits until the folder is gone: the uninstaller, run where it lies, leaves a copy of itself
# to delete it once it has ended.
expect_gone() {
  for _ in $(seq 100); do
    [ -e "$1" ] || return 0
    sleep 0.1
  done
  fail "$2 left $(find "$1")"
}
expect_installed_in() {
  for file in "${INSTALLED_EXES[@]}" LICENSE.txt README.txt Uninstall.exe; do
    [ -f "$1/$file" ] || fail "$2 left out $file"
  done
  [ "$(shortcuts | wc -l)" -eq ${#PROGRAMS[@]} ] || fail "Start-menu shortcuts after $2: $(shortcuts)"
  [ "$(entry InstallLocation)" = "REG_SZ $3" ] ||
    fail "after $2 the Uninstall entry is at $(entry InstallLocation), not $3"
}
cleanup_folders() { rm -rf "$first" "$second" "$long"; }
trap 'cleanup; cleanup_folders' EXIT
cleanup_folders
# A Slovak locale of the test's own, compiled from the locales' sources.
mkdir -p "$WORK/locales"
localedef -i sk_SK -f UTF-8 "$WORK/locales/sk_SK.UTF-8" >/dev/null 2>&1 ||
  [ -d "$WORK/locales/sk_SK.UTF-8" ] || fail "cannot compile the locale sk_SK.UTF-8"
in_locale() { LOCPATH="$WORK/locales" WINE_LOCALE=$1 "${@:2}"; }
$RUN "$installer" /S '/D=C:\RiverCrossingTest' >/dev/null 2>&1 || fail "the installer failed"
expect_installed_in "$first" "the installation" 'C:\RiverCrossingTest'
expect_uninstall_shortcut Uninstall.lnk "the installation in English"

# The entry as the list of programs shows it, each value of its type.
size=$(du -sk --apparent-size "$first" | cut -f1)
for pair in "DisplayVersion=REG_SZ $VERSION" "Publisher=REG_SZ River Crossing developers" \
  "DisplayIcon=REG_SZ C:\\RiverCrossingTest\\bin\\$FIRST.exe" \
  'UninstallString=REG_SZ "C:\RiverCrossingTest\Uninstall.exe" _?=C:\RiverCrossingTest' \
  'QuietUninstallString=REG_SZ "C:\RiverCrossingTest\Uninstall.exe" /S _?=C:\RiverCrossingTest' \
  'URLInfoAbout=REG_SZ C:\RiverCrossingTest\README.txt' \
  'HelpLink=REG_SZ C:\RiverCrossingTest\README.txt' \
  "NoModify=REG_DWORD 0x1" "NoRepair=REG_DWORD 0x1"; do
  [ "$(entry "${pair%%=*}")" = "${pair#*=}" ] ||
    fail "the Uninstall entry's ${pair%%=*} is '$(entry "${pair%%=*}")', not '${pair#*=}'"
done
estimated=$(entry EstimatedSize)
[ "${estimated%% *}" = REG_DWORD ] && [ $((${estimated#* })) -ge $((size * 9 / 10)) ] &&
  [ $((${estimated#* })) -le $((size * 11 / 10)) ] ||
  fail "the Uninstall entry's EstimatedSize is '$estimated', the folder $size KB"

# With the installed game running, started by any path, the uninstaller (as the entry runs it)
# and a second installation fail and change nothing, nor leave a new folder.
mkdir -p "$long/$(printf 'e%.0s' {1..120})"
ln -s "$first" "$long/$(printf 'e%.0s' {1..120})/game"
long_path="C:\\${long##*/}\\$(printf 'e%.0s' {1..120})\\game\\bin\\$FIRST.exe"
for path in "C:\\RIVERCROSSINGTEST\\BIN\\${FIRST^^}.EXE" "$long_path"; do
  start_program $RUN "$path"
  installed=$(state)
  uninstall && fail "the uninstaller succeeded while the game ran from $path"
  [ "$(state)" = "$installed" ] ||
    fail "the uninstaller changed, while the game ran from $path: $(diff <(echo "$installed") <(state))"
  $RUN "$installer" /S '/D=C:\RiverCrossingTest' >/dev/null 2>&1 &&
    fail "the installer succeeded while the game ran from $path"
  $RUN "$installer" /S '/D=C:\RiverCrossingOther' >/dev/null 2>&1 &&
    fail "the installer into another folder succeeded while the game ran from $path"
  [ "$(state)" = "$installed" ] ||
    fail "the installer changed, while the game ran from $path: $(diff <(echo "$installed") <(state))"
  [ -e "$second" ] && fail "the refused installation left the folder $second"
  close_and_expect_success "$WMCLOSE"
done
rm -r "$long"

# Not silent, the installer and the uninstaller say so in the locale's language before their
# first page, and refused, end with status 2, having changed nothing.
asks_to_close() {
  local locale=$1 wanted=$2 program=$3 text="" status=0
  shift 3
  in_locale "$locale" $RUN "$program" "$@" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 100); do
    text=$(run_windows "$SYSTEM_WINDOWS" message) && break
    sleep 0.1
  done
  wait "$pid" || status=$?
  [ "$(head -n1 <<<"$text")" = "$wanted" ] ||
    fail "under $locale ${program##*\\} asked '$text', not '$wanted'"
  [ "$status" -eq 2 ] || fail "refused under $locale, ${program##*\\} ended with status $status"
}
start_program $RUN "$first/bin/$FIRST.exe"
installed=$(state)
for pair in "C.UTF-8=Close the games that run:" "sk_SK.UTF-8=Zatvorte bežiace hry:"; do
  asks_to_close "${pair%%=*}" "${pair#*=}" "$installer"
  asks_to_close "${pair%%=*}" "${pair#*=}" 'C:\RiverCrossingTest\Uninstall.exe' \
    '_?=C:\RiverCrossingTest'
done
[ "$(state)" = "$installed" ] ||
  fail "refused, the installer or uninstaller changed: $(diff <(echo "$installed") <(state))"
close_and_expect_success "$WMCLOSE"

# Installed again, the game goes where it is; installed into another folder, it goes there and
# the copy before goes away: one copy, one entry. The second installation speaks Slovak, under a
# Slovak locale compiled for the test.
in_locale sk_SK.UTF-8 $RUN "$installer" /S >/dev/null 2>&1 ||
  fail "the second installation failed"
expect_installed_in "$first" "the second installation" 'C:\RiverCrossingTest'
expect_uninstall_shortcut Odinštalovať.lnk "the installation in Slovak"
[ -e "$second" ] && fail "the second installation made $second"
$RUN "$installer" /S '/D=C:\RiverCrossingOther' >/dev/null 2>&1 ||
  fail "the installation into another folder failed"
expect_installed_in "$second" "the installation into another folder" 'C:\RiverCrossingOther'
expect_gone "$first" "the installation into another folder"

uninstall || fail "the uninstaller failed"
expect_gone "$second" "the uninstaller"
[ -z "$(state)" ] || fail "the uninstaller left $(state)"
echo "package: $(du -k "$zip" | cut -f1) KB zip, $(du -k "$installer" | cut -f1) KB installer; icons, versions, imports for Windows $minimum and the licence as they should be; installed with a whole Uninstall entry, refused while the game ran from an upper-case and a long path, installed again over itself and into another folder in its place, uninstalled"
