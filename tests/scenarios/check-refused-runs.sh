#!/usr/bin/env bash
# check-refused-runs.sh GAME DATA_DIR: runs the game must refuse, and what they must leave alone.
set -uo pipefail
game=$1 data=$2
fail() { echo "check-refused-runs: $*" >&2; exit 1; }
rm -rf "$data" && mkdir -p "$data/scripts"
printf 'bogus\n' > "$data/scripts/bad.txt"
printf 'wait 5\nexpect /scene == "Nowhere"\nquit\n' > "$data/scripts/long.txt"

# A bad script stops the run before anything is written, the --pref values included.
"$game" --headless --data-dir "$data/a" --pref Language=Thai --script "$data/scripts/bad.txt" 2>/dev/null
[ $? -eq 2 ] || fail "a bad script did not exit 2"
[ -e "$data/a/prefs.json" ] && grep -q Thai "$data/a/prefs.json" && fail "a refused run saved its --pref values"

# A folder is no script.
"$game" --headless --data-dir "$data/b" --script "$data/scripts" 2>/dev/null
[ $? -eq 2 ] || fail "a folder given as the script did not exit 2"

# A time limit that cuts a script short fails the run instead of passing it unchecked.
"$game" --headless --data-dir "$data/c" --seconds 1 --script "$data/scripts/long.txt" 2>/dev/null
[ $? -eq 1 ] || fail "a script cut short by --seconds did not exit 1"
grep -q "long.txt:1: the run reached --seconds before the script ended" "$data/c/log.txt" ||
    fail "the log does not name the line the script stopped at"
# A screen the game does not have, or one opened before the field: the line and the reason.
printf 'open UI_Nothing\nquit\n' > "$data/scripts/screen.txt"
"$game" --headless --data-dir "$data/d" --script "$data/scripts/screen.txt" 2>"$data/d.err"
[ $? -eq 2 ] || fail "an unknown screen did not exit 2"
grep -q "screen.txt:1: unknown screen 'UI_Nothing' (known: UI_Quit" "$data/d.err" || fail "the unknown screen is not named"
printf 'open UI_Setting\nquit\n' > "$data/scripts/early.txt"
"$game" --headless --data-dir "$data/e" --script "$data/scripts/early.txt" 2>"$data/e.err"
[ $? -eq 1 ] || fail "a screen opened on the login screen did not fail the run"
grep -q "early.txt:1: .*screens open in the field scene only" "$data/e.err" || fail "the early screen is not explained"
echo "refused runs ok"
