#!/bin/sh
# Pictures of the outside services' overlays (the sign-in confirm, the rewarded ad counting down
# and once watched, the purchase confirm) in each of the game's six languages, from a real window
# under a virtual X server, answered by taps on their own buttons:
#   scripts/screenshots/overlays.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/Overlay_<SignIn|Ad|AdWatched|Purchase>-<Language>.png. Needs a built game and xvfb-run.
set -eu

name=overlays.sh
. "$(dirname "$0")/common.sh"
status=0
for language in English Korean Japanese Chinese Thai French; do
    mkdir -p "$work/$language"
    # The automatic sign-in fails, so the login button asks through the sign-in overlay.
    cat > "$work/$language/shot.txt" <<SCRIPT
wait 1.5
tap PlatformLoginButton
wait 0.5
screenshot $out/Overlay_SignIn-$language.png
tap YesButton
wait 1.5
tap TouchToStart
wait 1.5
buy 101
wait 1.2
screenshot $out/Overlay_Ad-$language.png
wait 5
screenshot $out/Overlay_AdWatched-$language.png
tap CloseButton
wait 0.5
iap 2
wait 0.5
screenshot $out/Overlay_Purchase-$language.png
tap NoButton
wait 0.5
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$work/$language" --pref "Language=$language" --pref AutoSignIn=0 \
            --script "$work/$language/shot.txt" > "$work/$language/out.txt" 2>&1; then
        echo "overlays.sh: $language: the run failed" >&2
        cat "$work/$language/out.txt" >&2
        status=1
        continue
    fi
    for shot in SignIn Ad AdWatched Purchase; do
        picture="$out/Overlay_$shot-$language.png"
        if [ -s "$picture" ]; then echo "$picture"; else echo "overlays.sh: no $picture" >&2; status=1; fi
    done
done
exit $status
