#!/usr/bin/env bash
# check-install.sh BUILD_DIR WORK_DIR: installs the build into a prefix, moves the prefix, and the
# game starts from the moved copy on its installed data (not the source tree's). Then an install's
# record uninstalls it: every installed file and the game's own folders go, a file of another program
# in a shared folder stays, and a second uninstall finds nothing to remove.
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
moved=$(cd "$work/moved" && pwd)
grep -q "^ExecStart=$work/prefix/bin/idle-rpg-server " "$moved/lib/systemd/system/idle-rpg-server.service" ||
  { echo "the server's unit does not start the installed server:" >&2; grep ExecStart "$moved/lib/systemd/system/idle-rpg-server.service" >&2; exit 1; }
for f in bin/idle-rpg bin/idle-rpg-server lib/systemd/system/idle-rpg-server.service share/applications/idle-rpg.desktop share/icons/hicolor/256x256/apps/idle-rpg.png \
         share/idle-rpg/assets/Prefabs share/idle-rpg/generated/Excels/Generated; do
  [ -e "$moved/$f" ] || { echo "the install lacks $f" >&2; exit 1; }
done
"$moved/bin/idle-rpg" --headless --seconds 3 --data-dir "$work/data"
grep -q "resources from $moved/share/idle-rpg/assets (installed)" "$work/data/log.txt" ||
  { echo "the moved install did not read its own data:" >&2; grep "resources from" "$work/data/log.txt" >&2; exit 1; }
grep -q "login scene started" "$work/data/log.txt" || { echo "log.txt does not show the login scene" >&2; exit 1; }
echo "install ok"

source=$(cd "$(dirname "$0")/../.." && pwd)
cmake --install "$build" --prefix "$work/again" >/dev/null
cp "$build/install_manifest.txt" "$work/installed-files.txt"
touch "$work/again/share/applications/other-program.desktop"
"$source/scripts/uninstall" "$work/installed-files.txt"
left=$(find "$work/again" -type f ! -name other-program.desktop)
[ -z "$left" ] || { echo "uninstall left installed files:" >&2; echo "$left" >&2; exit 1; }
[ ! -e "$work/again/share/idle-rpg" ] || { echo "uninstall left share/idle-rpg" >&2; exit 1; }
[ -f "$work/again/share/applications/other-program.desktop" ] || { echo "uninstall removed another program's file" >&2; exit 1; }
"$source/scripts/uninstall" "$work/installed-files.txt" | grep -q "0 files removed" ||
  { echo "a second uninstall removed something" >&2; exit 1; }
"$source/scripts/uninstall" "$work/missing.txt" 2>/dev/null && { echo "uninstall without a record succeeded" >&2; exit 1; }
echo "uninstall ok"
