#!/usr/bin/env bash
# Builds the Debian package of a built tree, checks what it declares and
# holds, unpacks it into a temporary root and runs the installed programs from
# there: the tool's help and version, a new database made by init-db.
#   test_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack"
fi
deb="$work/out/dyferon_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package $deb: $(ls "$work/out")"

# The control fields: the libraries found by dpkg-shlibdeps and what the
# programs load at run time.
[ "$(dpkg-deb -f "$deb" Package)" = dyferon ] || fail "Package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6widgets6 libqt6printsupport6 libqt6network6 libfbclient2 libqpdf libc6 \
         firebird3.0-server-core qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
  grep -q "\b$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done
dpkg-deb -f "$deb" Maintainer | grep -q '<.*@.*>' || fail "Maintainer"

root="$work/root"
dpkg -x "$deb" "$root"
expected=(
  usr/bin/dyferon usr/bin/dyferon-admin
  usr/share/dyferon/sql/schema.sql
  usr/share/applications/dyferon.desktop
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/dyferon.png")
done
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || fail "missing /$f"
done
# Nothing of the build tree: no tests, no libraries, no headers.
others=$(cd "$root" && find . -type f ! -path './usr/share/dyferon/sql/*' | sed 's|^\./||' \
         | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$others" ] || fail "unexpected files: $others"
for bin in dyferon dyferon-admin; do
  [ -x "$root/usr/bin/$bin" ] || fail "/usr/bin/$bin not executable"
  ! readelf -d "$root/usr/bin/$bin" | grep -q "$build" || fail "/usr/bin/$bin looks for libraries in the build tree"
done
file "$root/usr/share/icons/hicolor/48x48/apps/dyferon.png" | grep -q 'PNG image data, 48 x 48' || fail "icon 48x48"

desktop="$root/usr/share/applications/dyferon.desktop"
for line in 'Name=Dyferon' 'Exec=dyferon' 'Icon=dyferon' 'Type=Application' 'Categories=Office;Finance;'; do
  grep -qxF "$line" "$desktop" || fail "dyferon.desktop lacks $line"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "dyferon.desktop is not valid"
fi

# The installed programs, from the unpacked root.
export XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$root/usr/bin/dyferon-admin" --help >"$work/help.txt" || fail "dyferon-admin --help"
grep -q 'dyferon-admin init-db' "$work/help.txt" || fail "help lacks init-db"
[ "$("$root/usr/bin/dyferon-admin" --version)" = "dyferon-admin $version" ] || fail "dyferon-admin --version"
[ "$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/dyferon" --version)" = "Dyferon $version" ] \
  || fail "dyferon --version"
DYFERON_ADMIN_PASSWORD=pakiet12 "$root/usr/bin/dyferon-admin" init-db --database "$work/x.fdb" >"$work/init.txt" \
  || fail "init-db: $(cat "$work/init.txt")"
[ -s "$work/x.fdb" ] || fail "init-db made no database"
"$root/usr/bin/dyferon-admin" info --database "$work/x.fdb" | grep -qx 'Użytkownicy: 1' || fail "info of the new database"
echo "OK: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
