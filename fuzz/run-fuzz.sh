#!/usr/bin/env bash
# run-fuzz.sh BUILD_DIR SECONDS [TARGET...]: runs each fuzz target for SECONDS, all at once, one
# worker each. New inputs that grow coverage go to BUILD_DIR/fuzz-corpus/<target> (not committed);
# an input that crashes is kept in fuzz/corpus/<target>/ as crash-<hash>, so make test replays it
# from then on. Prints the executions per target and exits 1 when any target crashed.
set -uo pipefail
build=$1 seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(prefs snapshot_info snapshot_lists table_sources script table_assets)

pids=()
for t in "${targets[@]}"; do
    work="$build/fuzz-corpus/$t"
    mkdir -p "$work"
    ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
        -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$here/corpus/$t/crash-" \
        "$work" "$here/corpus/$t" > "$build/fuzz-$t.log" 2>&1 &
    pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    wait "${pids[$i]}"
    code=$?
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$t.log" | grep -o '[0-9]*$')
    if [ $code -eq 0 ]; then
        printf '%-16s %12s executions, no crash\n' "$t" "${execs:-?}"
    else
        status=1
        printf '%-16s %12s executions, CRASH (exit %d): see %s\n' "$t" "${execs:-?}" "$code" "$build/fuzz-$t.log"
        grep -m1 -E 'ERROR|runtime error|broken property|terminate called' "$build/fuzz-$t.log" | sed 's/^/    /'
    fi
done
exit $status
