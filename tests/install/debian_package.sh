#!/usr/bin/env bash
# Builds the Debian package and checks its control fields, its declared dependencies and that
# it holds exactly the installation's files under /usr, with their modes.
# Usage: debian_package.sh BUILD-DIR VERSION PROGRAM...
set -euo pipefail
source "$(dirname "$0")/landed.sh"
build=$1
version=$2
collect_programs "${@:3}"

(cd "$build" && cpack -G DEB -B "$WORK/out") >"$WORK/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$WORK/cpack.log")"
packages=("$WORK"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made ${#packages[@]} packages"
deb=${packages[0]}
dpkg-deb -I "$deb" >"$WORK/info" || fail "dpkg-deb cannot read the package"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ludozruti-a-misionari ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] ||
  fail "the package has no maintainer or no description"

# Each dependency as its package name alone, one a line.
field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' >"$WORK/depends"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 fonts-dejavu-core; do
  grep -qx "$needed" "$WORK/depends" || fail "Depends lacks $needed: $(field Depends)"
done

# Lines of dpkg-deb -c: mode, owner, size, date, time, path.
dpkg-deb -c "$deb" >"$WORK/contents"
awk '$1 !~ /^d/ { print $6 }' "$WORK/contents" | LC_ALL=C sort >"$WORK/packed"
expect_files ./usr "$WORK/packed"
while read -r mode owner _ _ _ path; do
  case $mode in d*) continue ;; esac
  want=-rw-r--r--
  [[ $path == ./usr/bin/* ]] && want=-rwxr-xr-x
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
done <"$WORK/contents"
echo "$(basename "$deb"): depends on $(field Depends)"
