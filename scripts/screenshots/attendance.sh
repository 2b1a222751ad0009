#!/bin/sh
# Pictures of the daily check-in in each of the game's six languages, from a real window under a
# virtual X server:
#   scripts/screenshots/attendance.sh [OUT_DIR]   (default build/screenshots)
# Claims three days (one a day, the backend's clock moved on between them), then writes
# OUT_DIR/UI_Attendance-<Language>.png (days 1-3 claimed, day 4 offered),
# OUT_DIR/UI_Attendance-claimed-<Language>.png (day 4 claimed) and OUT_DIR/SideMenu-<Language>.png
# (the side menu with the check-in badge). LANGUAGES="English Thai" takes fewer.
set -eu

name=attendance.sh
. "$(dirname "$0")/common.sh"
status=0
for language in ${LANGUAGES:-Thai Chinese English French Japanese Korean}; do
    mkdir -p "$work/$language"
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1.5
tap MenuButton
wait 0.5
screenshot $out/SideMenu-$language.png
tap AttendButton
wait 0.5
tap ClaimButton
wait 0.3
key back
clock +1d
tap AttendButton
wait 0.5
tap ClaimButton
wait 0.3
key back
clock +1d
tap AttendButton
wait 0.5
tap ClaimButton
wait 0.3
key back
clock +1d
tap AttendButton
wait 0.8
screenshot $out/UI_Attendance-$language.png
tap ClaimButton
wait 0.8
screenshot $out/UI_Attendance-claimed-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x2400x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --pref IsAutoProgress=false \
            --script "$work/$language/shot.txt" > "$work/$language/out.txt" 2>&1; then
        echo "attendance.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for screen in SideMenu UI_Attendance UI_Attendance-claimed; do
        picture="$out/$screen-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "attendance.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
