#!/usr/bin/env bash
# The window build's peak resident memory (VmHWM) over SECONDS of the field, under Xvfb:
#   bench/window-memory.sh [BUILD_DIR] [SECONDS]
# It taps through the login, fights, and prints the game process's own peak in KiB and MiB (the
# same probe the benchmarks preload). Needs the game and the probe built:
#   cmake --build build --target idle-rpg idle-rpg-peak-probe
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-20}
game="$build/idle-rpg"
probe="$build/bench/libidle-rpg-peak-probe.so"
for f in "$game" "$probe"; do
  [ -e "$f" ] || { echo "missing $f (build the game and idle-rpg-peak-probe)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/field.txt" <<SCRIPT
frames 11
expect /ui/login == "ready"
tap TouchToStart
wait 0.6
expect /scene == "Field"
wait $seconds
quit
SCRIPT
if ! xvfb-run -a env LD_PRELOAD="$probe" IDLE_RPG_PEAK_FILE="$work/peak.txt" \
    "$game" --data-dir "$work/data" --script "$work/field.txt" > "$work/out.txt" 2>&1; then
  cat "$work/out.txt" >&2
  exit 1
fi
kib=$(cat "$work/peak.txt")
echo "window build, ${seconds} s of the field: peak resident ${kib} KiB ($((kib / 1024)) MiB)"
