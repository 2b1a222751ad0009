#!/usr/bin/env bash
# check-damaged-input.sh GAME DATA_DIR: damaged outside input never stops the game, and a script's
# output that cannot be written fails the run instead of passing for written.
set -uo pipefail
game=$1 data=$2
fail() { echo "check-damaged-input: $*" >&2; exit 1; }
rm -rf "$data" && mkdir -p "$data/scripts"

# Numbers the JSON library cannot hold, in each section of the preferences: the game starts on
# defaults, the file is set aside byte for byte, and the log says why.
digits=$(printf '9%.0s' $(seq 600))
n=0
for section in int float string; do
    for number in 1e999 -1e999 "$digits"; do
        n=$((n + 1))
        dir="$data/prefs$n"
        mkdir -p "$dir"
        content="{\"$section\": {\"Setting\": $number}, \"string\": {\"Language\": \"Thai\"}}"
        printf '%s' "$content" > "$dir/prefs.json"
        "$game" --headless --seconds 0.5 --data-dir "$dir" >/dev/null 2>&1
        code=$?
        [ $code -eq 0 ] || fail "a preferences file with $section ${number:0:8} stopped the game (exit $code)"
        [ "$(cat "$dir/prefs.json.corrupt-1" 2>/dev/null)" = "$content" ] ||
            fail "the damaged preferences ($section ${number:0:8}) were not set aside as they were"
        grep -q "prefs.json: does not read at byte .*number overflow" "$dir/log.txt" ||
            fail "the log does not say why the preferences ($section ${number:0:8}) were set aside"
        grep -q '"Language": "Thai"' "$dir/prefs.json" && fail "the damaged file's values were used"
    done
done

# Output that cannot be written fails the run with the file and the reason.
for command in "state /dev/full" "screenshot /dev/full"; do
    printf 'frames 2\n%s\nquit\n' "$command" > "$data/scripts/full.txt"
    "$game" --headless --data-dir "$data/full" --script "$data/scripts/full.txt" >/dev/null 2>&1
    [ $? -eq 1 ] || fail "'$command' did not fail the run"
    grep -q "full.txt:2: ${command%% *}: cannot write '/dev/full': No space left on device" "$data/full/log.txt" ||
        fail "'$command' did not name the file and the reason"
done

# A number that passes the script check runs.
printf 'wait 1e-310\nframes 1\nquit\n' > "$data/scripts/tiny.txt"
"$game" --headless --data-dir "$data/tiny" --script "$data/scripts/tiny.txt" >/dev/null 2>&1
[ $? -eq 0 ] || fail "'wait 1e-310' passed the check but did not run"
echo "damaged input ok"
