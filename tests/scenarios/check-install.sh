#!/usr/bin/env bash
# check-install.sh BUILD_DIR WORK_DIR: installs the build into a prefix, moves the prefix, and the
# game starts from the moved copy on its installed data (not the source tree's).
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
moved=$(cd "$work/moved" && pwd)
for f in bin/idle-rpg share/applications/idle-rpg.desktop share/icons/hicolor/256x256/apps/idle-rpg.png \
         share/idle-rpg/assets/Prefabs share/idle-rpg/generated/Excels/Generated; do
  [ -e "$moved/$f" ] || { echo "the install lacks $f" >&2; exit 1; }
done
"$moved/bin/idle-rpg" --headless --seconds 3 --data-dir "$work/data"
grep -q "resources from $moved/share/idle-rpg/assets (installed)" "$work/data/log.txt" ||
  { echo "the moved install did not read its own data:" >&2; grep "resources from" "$work/data/log.txt" >&2; exit 1; }
grep -q "login scene started" "$work/data/log.txt" || { echo "log.txt does not show the login scene" >&2; exit 1; }
echo "install ok"
