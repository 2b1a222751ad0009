#!/bin/bash
# Pictures of the mailbox in each of the game's six languages, from a real window under a virtual X
# server: a player whose welcome mail waits gets an operator's mail (idle-rpg-server mail send, in
# that language, with dia, gold and a weapon); the side menu with its red dots, the mailbox, and
# the mailbox after the newest mail was claimed:
#   scripts/screenshots/mailbox.sh [OUT_DIR]   (default build/screenshots)
# Writes OUT_DIR/UI_Post-menu-<Language>.png, UI_Post-<Language>.png, UI_Post-claimed-<Language>.png.
set -eu

name=mailbox.sh
. "$(dirname "$0")/common.sh"
server=${IDLE_RPG_SERVER:-$root/build/server/idle-rpg-server}
[ -x "$server" ] || { echo "$name: no server at $server (run make build first)" >&2; exit 2; }
declare -A titles=(
    [English]="Sorry for the maintenance" [Korean]="점검 보상" [Japanese]="メンテナンスのお詫び"
    [Chinese]="维护补偿" [French]="Désolés pour la maintenance" [Thai]="ของชดเชยการปิดปรับปรุง")
declare -A texts=(
    [English]="Thank you for waiting. Please accept this gift."
    [Korean]="기다려 주셔서 감사합니다. 작은 선물을 받아 주세요."
    [Japanese]="お待たせしました。ささやかな贈り物をお受け取りください。"
    [Chinese]="感谢您的耐心等待，请收下这份礼物。"
    [French]="Merci de votre patience. Voici un petit cadeau."
    [Thai]="ขอบคุณที่รอคอย โปรดรับของขวัญนี้")
status=0
for language in ${LANGUAGES:-Thai Chinese English French Japanese Korean}; do
    dir=$work/$language
    mkdir -p "$dir"
    printf 'wait 1.5\ntap TouchToStart\nwait 1\nquit\n' > "$dir/first.txt"
    "$game" --headless --data-dir "$dir" --pref "Language=$language" --script "$dir/first.txt" > "$dir/first.out" 2>&1
    "$server" mail send --all --title "${titles[$language]}" --text "${texts[$language]}" --dia 500 --gold 12000 \
        --item Weapon:3:2 --expires 7d --db "$dir/backend.db" > "$dir/send.out"
    cat > "$dir/shot.txt" <<SCRIPT
wait 1.5
tap TouchToStart
wait 1.5
tap MenuButton
wait 0.5
screenshot $out/UI_Post-menu-$language.png
tap PostButton
wait 1
screenshot $out/UI_Post-$language.png
tap UI_Post_Item/ClaimButton
wait 1
screenshot $out/UI_Post-claimed-$language.png
quit
SCRIPT
    if ! SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
            "$game" --data-dir "$dir" --pref "Language=$language" --script "$dir/shot.txt" \
            > "$dir/out.txt" 2>&1; then
        echo "$name: $language: the run failed" >&2
        cat "$dir/out.txt" >&2
        status=1
        continue
    fi
    for picture in "$out/UI_Post-menu-$language.png" "$out/UI_Post-$language.png" "$out/UI_Post-claimed-$language.png"; do
        if [ -s "$picture" ]; then echo "$picture"; else echo "$name: no $picture" >&2; status=1; fi
    done
done
exit $status
