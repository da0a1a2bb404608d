#!/bin/sh
# tarvik_translate against the driver: a text of several paragraphs (an
# empty one among them) translated in the window equals `vrk translate`'s
# translation, paragraph for paragraph. Then the tool's refusals.
#   translate_tool.sh BIN_DIR SCRATCH_DIR
set -eu
bin=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
export VRK_REGISTRY_DIR="$scratch/registry" XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime" VRK_BROADCAST_DIR="$scratch/broadcast" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

printf 'The cat sleeps in the big house.\n\nA dog goes home. It is red.\nThe end' > "$scratch/in.txt"
"$bin/tarvik_translate" --pair enpl "$scratch/in.txt" "$scratch/out.ort" 2> "$scratch/stderr.txt"
"$bin/vrk" translate --pair enpl < "$scratch/in.txt" > "$scratch/driver.txt"
"$bin/vrk" workspace dump "$scratch/out.ort" > "$scratch/dump.txt"
expected="translation-text={$(awk 'BEGIN { ORS = "" } NR > 1 { print "\\n" } { print }' "$scratch/driver.txt")}"
actual=$(grep '^translation-text=' "$scratch/dump.txt")
if [ "$actual" != "$expected" ]; then
  echo "window:  $actual"
  echo "driver:  $expected"
  exit 1
fi
# Each map has a sentence for each of the four sentences.
sentences=$(grep -c '^sentence ' "$scratch/dump.txt" || true)
if [ "$sentences" -ne 8 ]; then
  echo "sentences in the two maps: $sentences (8 expected)"
  exit 1
fi

# A file that cannot be opened, and a pair that is not offered.
if "$bin/tarvik_translate" "$scratch/missing.txt" "$scratch/none.ort" 2> /dev/null; then exit 1; fi
if "$bin/tarvik_translate" --pair xxyy "$scratch/in.txt" "$scratch/none.ort" 2> /dev/null; then exit 1; fi
[ ! -e "$scratch/none.ort" ]
echo ok
