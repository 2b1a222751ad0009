#!/usr/bin/env bash
# check-game-over-server.sh GAME SERVER SCRIPTS DATA_ROOT: the game plays and saves through a
# backend server; a second game on another data folder, signed in with the same device account (its
# account files copied there), finds the progress.
set -uo pipefail
game=$1 server=$2 scripts=$3 root=$4
fail() { echo "check-game-over-server: $*" >&2; [ -f "$root/server.log" ] && tail -5 "$root/server.log" >&2; exit 1; }
rm -rf "$root" && mkdir -p "$root/first" "$root/second"

# The server's signing key is its own: the game signs in with a device account the server issues.
# The quest the game's cloud function asks about, published by the server's owner.
echo '{"Quest": [{"Id": 1, "Reward": "Dia", "RewardCount": 50}]}' >"$root/title-data.json"
"$server" --db "$root/saves.db" --key-file "$root/server.key" --port 0 --port-file "$root/port" \
    --title-id IDLERPG01 --title-data "$root/title-data.json" --access-log "$root/access.log" 2>"$root/server.log" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$root/port" ] && break; sleep 0.1; done
[ -s "$root/port" ] || fail "the server did not start"
url="http://127.0.0.1:$(cat "$root/port")"

run() {
    local data=$1 script=$2
    "$game" --headless --seed 7 --data-dir "$data" --script "$scripts/$script" --backend "$url" \
        >"$data/$script.out" 2>&1 || fail "$script failed:$(echo; grep -E 'error|expect' "$data/$script.out" | tail -5)"
}

run "$root/first" progress_1.txt
grep -q 'Result: {"questId":1,"reward":"Dia","rewardCount":50}' "$root/first/log.txt" ||
    fail "the game's cloud function got no answer from the server:$(echo; grep -E 'GetQuestReward|Opps' "$root/first/log.txt")"
[ -f "$root/first/backend.db" ] && fail "the game wrote an embedded save though it had a server"
[ -f "$root/first/signin.key" ] && fail "the game made a signing key though the server signs"
[ "$(stat -c %a "$root/first/device.json" 2>/dev/null)" = 600 ] || fail "the device account is not kept, or not the owner's alone"
cp "$root/first/account.json" "$root/first/device.json" "$root/second/"
run "$root/second" progress_2.txt
grep -q "saving on the backend server $url" "$root/second/log.txt" || fail "the second game did not use the server"
logged() { grep -q "POST /v1/players/[0-9a-f]*/$1 200" "$root/access.log" 2>/dev/null; }
# The access log is written out about once a second.
for _ in $(seq 50); do logged signout && break; sleep 0.1; done
logged functions/GetQuestReward || fail "the cloud function did not reach the server"
logged signout || fail "the game did not sign out at its end"
echo "game over server ok"
