#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree the way a maintainer does
# (dpkg-buildpackage, without running the suite again), checks its control fields, that it holds
# exactly the programs' files under /usr with the games in /usr/games, that they are valid
# (landed.sh) and that lintian finds no error and no warning. Then installs it with apt-get and
# starts each game the way its desktop entry does, under Xvfb, and closes it as a window
# manager would. Installing needs root (or sudo without a password); without it the test skips.
# Usage: debian_package.sh SOURCE-DIR VERSION WMCLOSE (PROGRAM METAINFO-ID TITLE)...
set -euo pipefail
source "$(dirname "$0")/../realwindow/xsession.sh"
source "$(dirname "$0")/landed.sh"
source_dir=$1
version=$2
wmclose=$3
collect_programs "${@:4}"
package=ludozruti-a-misionari

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "installing the package needs root or sudo; skipped"; exit 77; }
  as_root=(sudo -n)
fi

mkdir "$WORK/src"
tar -C "$source_dir" --exclude=./build --exclude=./.git -c . | tar -x -C "$WORK/src"
(cd "$WORK/src" &&
  DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b -Pnocheck) \
  >"$WORK/build.log" 2>&1 || fail "dpkg-buildpackage failed: $(tail -n 30 "$WORK/build.log")"
deb=$WORK/${package}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$WORK")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "priority is '$(field Priority)'"
[ -n "$(field Maintainer)" ] || fail "the package has no maintainer"
[ -z "$(field Homepage)" ] || fail "the package claims a homepage: $(field Homepage)"
# The synopsis and every line of the long description fit in 80 columns.
dpkg-deb -f "$deb" Description >"$WORK/description"
[ "$(wc -l <"$WORK/description")" -ge 2 ] || fail "the package has no long description"
! awk '{ if (length($0) > 80) { print; bad = 1 } } END { exit !bad }' "$WORK/description" ||
  fail "the description has lines longer than 80 columns"

# Each dependency as its package name alone, one a line.
field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' >"$WORK/depends"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 fonts-dejavu-core; do
  grep -qx "$needed" "$WORK/depends" || fail "Depends lacks $needed: $(field Depends)"
done

# Lines of dpkg-deb -c: mode, owner, size, date, time, path.
dpkg-deb -c "$deb" >"$WORK/contents"
awk '$1 !~ /^d/ { print $6 }' "$WORK/contents" | LC_ALL=C sort >"$WORK/packed"
expect_files "$WORK/packed" ./usr games .gz \
  "./usr/share/doc/$package/changelog.gz" "./usr/share/doc/$package/copyright"
while read -r mode owner _ _ _ path; do
  case $mode in d*) continue ;; esac
  want=-rw-r--r--
  [[ $path == ./usr/games/* ]] && want=-rwxr-xr-x
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
done <"$WORK/contents"
dpkg-deb -x "$deb" "$WORK/unpacked"
check_landed "$WORK/unpacked/usr" games
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$WORK/unpacked/usr/share/doc/$package/copyright" || fail "the copyright file is not DEP-5"

# Informational tags are printed for the log; errors and warnings fail.
# Its temporary files go into the test's folder: it leaves some behind.
TMPDIR=$WORK lintian --info --display-info "$deb" >"$WORK/lintian" 2>&1 || true
grep -E "^[EWIPX]: " "$WORK/lintian" || true
! grep -qE "^[EW]: " "$WORK/lintian" || fail "lintian reports errors or warnings"

# Installed through apt-get; removed again afterwards unless it was installed before.
was_installed=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -c "install ok installed" || true)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$WORK/apt.log" 2>&1 ||
  fail "apt-get install failed: $(tail -n 20 "$WORK/apt.log")"
if [ "$was_installed" -eq 0 ]; then
  trap '"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$package" >/dev/null 2>&1; cleanup' EXIT
fi
for section in "" sk; do
  page=$(man ${section:+-L "$section"} -w 6 misionari) || fail "man 6 misionari finds no page"
  [ "$page" = "/usr/share/man/${section:+$section/}man6/misionari.6.gz" ] ||
    fail "man ${section:+-L $section} 6 misionari finds $page"
done

# A desktop runs Exec through the session's search path, which on Debian holds /usr/games.
session_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
[[ ":$session_path:" == *:/usr/games:* ]] || session_path=/usr/local/bin:/usr/bin:/bin:/usr/games
start_display
for name in "${PROGRAMS[@]}"; do
  exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$name.desktop")
  read -ra command <<<"$exec_line"
  start_program env PATH="$session_path" "${command[@]}"
  wait_for_title "${TITLES[$name]}"
  close_and_expect_success "$wmclose"
done
echo "$(basename "$deb"): lintian clean, installed, and each desktop entry starts its game"
