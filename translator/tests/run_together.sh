#!/usr/bin/env bash
# Two translators and a dictionary viewer at once on one private settings
# store, offscreen: each runs until SIGTERM and then ends with exit code 0,
# having saved its settings; the store then still reads back.
#   run_together.sh BIN_DIR SCRATCH_DIR
set -euo pipefail
bin=$1
tmp=$2
rm -rf "$tmp"
mkdir -p "$tmp"
mkdir -m 700 "$tmp/runtime"
export QT_QPA_PLATFORM=offscreen VRK_REGISTRY_DIR="$tmp/registry" VRK_BROADCAST_DIR="$tmp/broadcast"
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"

fail() { echo "run_together: $*" >&2; exit 1; }

# A stored value that the programs load and must save back unchanged.
"$bin/vrk" settings set ZachowujPrzeklad true >/dev/null

pids=()
"$bin/tarvik" >"$tmp/first.log" 2>&1 & pids+=($!)
"$bin/tarvik" >"$tmp/second.log" 2>&1 & pids+=($!)
"$bin/tarvik" /lexivenpl >"$tmp/viewer.log" 2>&1 & pids+=($!)

# Each program catches SIGTERM from its first line on (bit 15 of SigCgt).
for pid in "${pids[@]}"; do
  for _ in $(seq 600); do
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$mask" ] && (( (16#$mask >> 14) & 1 )) && break
    kill -0 "$pid" 2>/dev/null || fail "program $pid ended before it was asked to"
    sleep 0.1
  done
done
# They go on running until asked to end.
sleep 2
for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || fail "program $pid ended by itself"; done

kill -TERM "${pids[@]}"
for pid in "${pids[@]}"; do
  code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "program $pid ended with $code"
done

translator=$("$bin/vrk" settings dump)
viewer=$("$bin/vrk" settings dump --kind 5)
grep -qx "ZachowujPrzeklad=true" <<<"$translator" || fail "the translator's settings did not read back"
grep -q "^SzybkieSzukanie=" <<<"$viewer" || fail "the viewer's settings did not read back"
echo "run_together: 3 programs ended with 0"
