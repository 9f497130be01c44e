#!/usr/bin/env bash
# Starts the program's windows under Xvfb on a demo database and saves
# pictures of the login, the main window, the company dialog and the users
# list into screenshots/ (or the directory given).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/screenshots}")
"$top/scripts/install-deps.sh" test
"$top/scripts/build.sh" dyferon-admin dyferon-screenshots >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DYFERON_ADMIN_PASSWORD=demo-haslo
# The demo keeps its window settings to itself.
export XDG_CONFIG_HOME="$work/config"
"$top/build/bin/dyferon-admin" init-db --database "$work/demo.fdb" >/dev/null
printf '[Baza]\nPlik=%s\n' "$work/demo.fdb" > "$work/Dyferon.ini"
xvfb-run -a -s "-screen 0 1280x800x24" "$top/build/bin/dyferon-screenshots" --config "$work" --out "$out"
