#!/usr/bin/env bash
# check-backend.sh GAME DATA_ROOT: scripted runs of sign-in and cloud save that need more than one
# start of the game on the same data folder, or start-up options.
set -uo pipefail
game=$1 root=$2
scripts="$(cd "$(dirname "$0")" && pwd)/scripts/backend"
fail() { echo "check-backend: $*" >&2; exit 1; }
rm -rf "$root" && mkdir -p "$root"

# run DATA SCRIPT [OPTIONS...]: one headless run; fails the check when the run fails.
run() {
    local data=$1 script=$2
    shift 2
    "$game" --headless --seed 7 --data-dir "$data" --script "$scripts/$script" "$@" >"$data/$script.out" 2>&1 ||
        fail "$script failed:$(echo; grep -E 'error|expect' "$data/$script.out" | tail -5)"
}

# Progress survives a quit and a new start; "FirstLogin" is logged once across the two starts.
d="$root/progress" && mkdir -p "$d"
run "$d" progress_1.txt --now 2026-03-02T10:00:00Z
run "$d" progress_2.txt --now 2026-03-02T11:00:00Z
[ "$(grep -c '"name":"FirstLogin"' "$d/analytics.jsonl")" = 1 ] || fail "FirstLogin is not logged exactly once"

# Renewal by the backend's clock: --now, then clock +48h, then the clock moved back.
d="$root/renewal" && mkdir -p "$d"
run "$d" renewal_1.txt --now 2026-03-07T10:00:00Z
run "$d" renewal_2.txt --now 2026-03-07T10:00:00Z
run "$d" renewal_3.txt --now 2026-03-09T10:00:00Z

# Offline rewards by the backend's clock: paid after three hours away (and saved before the popup),
# nothing for a clock moved back, at most eight hours for a day away.
d="$root/offline" && mkdir -p "$d"
run "$d" offline_1.txt --now 2027-01-01T09:00:00Z
run "$d" offline_2.txt --now 2027-01-01T09:00:00Z
run "$d" offline_3.txt --now 2027-01-01T09:00:00Z
run "$d" offline_4.txt --now 2027-01-01T09:00:00Z
grep -q 'saving before the popup' "$d/offline_2.txt.out" || fail "the offline payment was not logged"

# A failed sign-in shows the login button; a retry succeeds.
d="$root/signin" && mkdir -p "$d"
run "$d" signin_retry.txt --pref AutoSignIn=0

# Ads, the ad skip and in-app purchases; nothing granted twice across a restart.
d="$root/ads" && mkdir -p "$d"
run "$d" ads_and_store.txt
run "$d" ads_and_store_2.txt
d="$root/nofill" && mkdir -p "$d"
run "$d" ad_fill_fails.txt --pref AdFill=0
echo "backend scenarios ok"
