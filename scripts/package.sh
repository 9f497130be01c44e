#!/usr/bin/env bash
# Builds the Debian package dyferon_<version>_<arch>.deb of the program and
# its administration tool into build/ (or the directory given).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/build}")
"$top/scripts/install-deps.sh" package
# Only what the package holds: the programs and the icon.
"$top/scripts/build.sh" dyferon dyferon-admin dyferon-icons
cd "$top/build"
cpack -G DEB -B "$out" | grep 'generated' || { echo "cpack nie utworzył pakietu" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
