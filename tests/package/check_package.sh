#!/usr/bin/env bash
# Makes the Debian package of the program already built (cpack into a
# temporary folder; nothing is compiled) and checks it: its name, its files,
# its dependencies, the desktop entry, the file types, and that the packaged
# pelvaro-cli runs.
#   check_package.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not make the package"
fi
arch=$(dpkg --print-architecture)
deb="$work/out/pelvaro_${version}_${arch}.deb"
[[ -f "$deb" ]] || fail "no $(basename "$deb") in: $(ls "$work/out")"

# The files, each where the system looks for it.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/files"
expected=(
  /usr/bin/pelvaro /usr/bin/pelvaro-cli
  /usr/share/pelvaro/STRreadme.txt /usr/share/pelvaro/QLMITEM.TXT
  /usr/share/applications/pelvaro.desktop
  /usr/share/mime/packages/pelvaro.xml
  /usr/share/icons/hicolor/scalable/apps/pelvaro.svg
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/pelvaro.png")
done
for f in "${expected[@]}"; do
  grep -qxF "$f" "$work/files" || fail "$f is not in the package"
done
# Nothing of the build or the tests goes along.
if grep -E '/(test_|bench_|tool_)|\.a$|/include/' "$work/files"; then
  fail "the package holds build or test files"
fi

# The package fields: the libraries found by dpkg-shlibdeps and the fonts.
[[ $(dpkg-deb -f "$deb" Package) == pelvaro ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "version"
[[ $(dpkg-deb -f "$deb" Architecture) == "$arch" ]] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
              libqt6svg6 'fonts-ipafont-gothic | fonts-noto-cjk'; do
  grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"

# The desktop entry.
desktop-file-validate "$usr/share/applications/pelvaro.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=pelvaro %F' "$usr/share/applications/pelvaro.desktop" || fail "Exec line"

# The file types: the XML parses, and every data file's extension is in it.
python3 - "$usr/share/mime/packages/pelvaro.xml" <<'PY' || fail "the file types"
import sys
import xml.etree.ElementTree as ET
ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
root = ET.parse(sys.argv[1]).getroot()
globs = {g.get("pattern") for g in root.iterfind("m:mime-type/m:glob", ns)}
wanted = {"*." + e for e in ("ste", "tle", "wle", "rdf", "tde", "ogf", "itg", "clm")}
missing = wanted - globs
if missing:
    sys.exit("missing globs: %s" % sorted(missing))
PY

# The icons are what their names say.
file -b "$usr/share/icons/hicolor/48x48/apps/pelvaro.png" | grep -q '48 x 48' || fail "48x48 icon"
file -b "$usr/share/icons/hicolor/scalable/apps/pelvaro.svg" | grep -qi 'svg' || fail "SVG icon"

# The packaged tool runs, stripped as it is.
# Its version shows the revision in four digits (1.0.1 as 1.0.0001).
IFS=. read -r major minor revision <<<"$version"
shown=$(printf 'pelvaro-cli %s.%s.%04d' "$major" "$minor" "$revision")
out=$("$usr/bin/pelvaro-cli" --version) || fail "pelvaro-cli --version"
[[ "$out" == "$shown" ]] || fail "pelvaro-cli --version says '$out', not '$shown'"
echo "ok: $(basename "$deb"), $(wc -l <"$work/files") entries"
