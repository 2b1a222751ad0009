# Sourced by the screenshot scripts: finds the game and the output folder (first argument,
# default build/screenshots), checks xvfb-run, and makes a work folder removed at exit.
# Sets root, game, out and work; the sourcing script sets `name` first.
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${IDLE_RPG:-$root/build/idle-rpg}
out=${1:-$root/build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)

[ -x "$game" ] || { echo "$name: no game at $game (run make build first)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "$name: xvfb-run is missing (Debian package xvfb)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
