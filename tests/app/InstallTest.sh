#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
# Run under a virtual X server: `cmake --install` into a prefix of its own puts the program, its
# Python modules, a desktop entry, the workspace's MIME type and the icon there; the desktop then
# knows a *.vorn file as a Korvane workspace, and opening one as a file manager does (gio open)
# hands it to the running Korvane.
set -euo pipefail
cmake=$1
build=$2
fixtures=$3
work=$(mktemp -d)
first=
trap 'kill "$first" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix="$work/prefix"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$prefix/share" \
  XDG_CACHE_HOME="$work/cache" XDG_DATA_DIRS=/usr/share
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"
fail() { echo "$1" >&2; exit 1; }
for installed in bin/korvane share/korvane/python/math_logic.py share/mime/packages/app.korvane.Korvane.xml \
    share/icons/hicolor/scalable/apps/app.korvane.Korvane.svg share/applications/app.korvane.Korvane.desktop; do
  [ -e "$prefix/$installed" ] || fail "not installed: $installed"
done
entry="$prefix/share/applications/app.korvane.Korvane.desktop"
grep -qxF "Exec=\"$prefix/bin/korvane\" %F" "$entry" || fail "the entry does not start the installed program: $(grep Exec "$entry")"
grep -qxF "MimeType=application/x-korvane-vorn;" "$entry" || fail "the entry does not open workspaces"
desktop-file-validate "$entry" || fail "the entry is not a valid desktop entry"

cp "$fixtures/annotations-and-charts.vorn" "$work/First Study.vorn"
cp "$fixtures/heat-maps-and-3d.vorn" "$work/Second.VORN"
type=$(gio info -a standard::content-type "$work/Second.VORN" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-korvane-vorn ] || fail "a workspace is known as \"$type\""
handlers=$(gio mime application/x-korvane-vorn)
grep -qF app.korvane.Korvane.desktop <<<"$handlers" || fail "no application opens workspaces"

wait_for_title() {
  for _ in $(seq 100); do
    if xwininfo -root -tree | grep -qF "\"$1\""; then return 0; fi
    sleep 0.1
  done
  fail "no window titled \"$1\""
}
cd "$work"
"$prefix/bin/korvane" "First Study.vorn" &
first=$!
wait_for_title "First Study — Korvane"
timeout 20 dbus-run-session -- gio open "$work/Second.VORN"
wait_for_title "Second — Korvane"
kill -0 "$first"
windows=$(xwininfo -root -tree)
! grep -qF "\"First Study — Korvane\"" <<<"$windows" || fail "a second Korvane opened the workspace"
echo "install test passed"
