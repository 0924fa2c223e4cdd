#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
# SPDX-FileCopyrightText: Korvane developers
# Run under a virtual X server: `korvane "My Study.vorn"` titles its window after the file, and a
# second `korvane other.vorn` hands the file to the running window and exits at once.
set -euo pipefail
korvane=$1
fixtures=$2
work=$(mktemp -d)
trap 'kill "$first" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$fixtures/annotations-and-charts.vorn" "$work/My Study.vorn"
cp "$fixtures/heat-maps-and-3d.vorn" "$work/other.vorn"
cd "$work"

wait_for_title() {
  for _ in $(seq 100); do
    if xwininfo -root -tree | grep -qF "\"$1\""; then return 0; fi
    sleep 0.1
  done
  echo "no window titled \"$1\"; windows:" >&2
  xwininfo -root -tree | grep -i korvane >&2 || true
  return 1
}

"$korvane" "My Study.vorn" &
first=$!
wait_for_title "My Study — Korvane"

start=$(date +%s)
timeout 10 "$korvane" other.vorn
[ $(( $(date +%s) - start )) -le 5 ] || { echo "the second launch took too long" >&2; exit 1; }
wait_for_title "other — Korvane"
kill -0 "$first"
echo "launch title test passed"
