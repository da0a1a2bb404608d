#!/usr/bin/env bash
# `vrk speech` without the synthesiser: ESPEAK_DATA_PATH names a folder whose
# espeak-ng-data is empty. Each command prints available=false and exits 1.
set -u
vrk=$1
data=$2
failures=0
check() {
  local out code
  out=$(ESPEAK_DATA_PATH=$data "$vrk" "$@" 2>/dev/null)
  code=$?
  if [ "$code" -ne 1 ] || [ "$out" != "available=false" ]; then
    echo "FAIL: vrk $*: exit code $code, output: $out"
    failures=$((failures + 1))
  fi
}
check speech voices
check speech say --wav "$data/x.wav" "nothing to say"
[ "$failures" -eq 0 ]
