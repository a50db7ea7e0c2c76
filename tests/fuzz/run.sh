#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for SECONDS each, starting from its seed
# corpus in tests/fuzz/corpus/<record>. New inputs go to a scratch corpus, so the seeds
# in the repository stay as they are; a crash leaves its input in the current folder.
#   tests/fuzz/run.sh BUILD-DIR SECONDS [JOBS] [target...]
# JOBS > 1 runs that many fuzzing processes per target (libFuzzer's -jobs/-workers).
# TRESMONT_FUZZ_RUNS=N also stops each target after N inputs, whichever comes first.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
jobs=${3:-1}
shift 3 || shift $#
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(profile profile_fields common_data game_definition feature_state gamble_record settings_store number_format high_scores
                                          vault_balance win_history ranking bb_reply amount_input)

# The longest input worth trying: a little more than the record (two for the profile).
max_len() {
  case $1 in
    profile) echo 16400 ;;
    profile_fields) echo 8100 ;;
    gamble_record) echo 65600 ;;
    game_definition) echo 1024 ;;
    win_history) echo 32100 ;;
    bb_reply) echo 17000 ;;
    vault_balance) echo 64 ;;
    amount_input) echo 256 ;;
    *) echo 4096 ;;
  esac
}

# The targets keep their records in memory; only libFuzzer's scratch corpus and logs go
# to a folder, on a memory-backed one where there is one.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=$PWD/
status=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus"
  args=(-max_total_time="$seconds" -max_len="$(max_len "$t")" -print_final_stats=1 -artifact_prefix="$artifacts"
        "$work/$t/corpus" "$here/corpus/$t")
  if [ -n "${TRESMONT_FUZZ_RUNS:-}" ]; then args=(-runs="$TRESMONT_FUZZ_RUNS" "${args[@]}"); fi
  if [ "$jobs" -gt 1 ]; then args=(-jobs="$jobs" -workers="$jobs" "${args[@]}"); fi
  echo "== fuzz_$t for ${seconds}s"
  # With -jobs every process logs to fuzz-N.log in the current folder.
  # A crashed job does not always fail the parent of -jobs: the logs tell.
  if ! (cd "$work/$t" && "$build/bin/fuzz_$t" "${args[@]}" >run.log 2>&1) ||
     grep -qE 'ERROR: libFuzzer|==ERROR:|fuzz check failed|runtime error:' "$work/$t"/*.log; then
    status=1
    tail -n 40 "$work/$t"/*.log
  fi
  # Executions of all processes of the target, and how long it ran.
  cat "$work/$t"/*.log | awk '/stat::number_of_executed_units/ {n += $2} END {print "executions:", n + 0}'
  grep -hE '^stat::|^Done [0-9]+ runs' "$work/$t"/*.log || true
done
exit $status
