#!/usr/bin/env bash
# English text of every shape through the whole analysis with the shipped
# dictionaries: generated lines of core headwords with punctuation, numbers,
# capitals, brackets and quotes, from one word to very long utterances. The
# translation must end normally, write nothing to the error stream and give
# one line out for every line in.
#   english_robustness.sh VRK CORE_ENGPOL [LINES]
set -u
vrk=$1
core=$2
lines=${3:-2000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The headwords of the core (text before "_", blanks kept), as the words.
sed -n 's/^\([^#][^_]*\)_.*/\1/p' "$core" | grep -v '^ *$' > "$tmp/words"
[ -s "$tmp/words" ] || { echo "no headwords in $core"; exit 1; }

awk -v lines="$lines" '
  BEGIN { seed = 12345 }
  function next_random(n) { seed = (seed * 1103515245 + 12345) % 2147483648; return int(seed / 65536) % n }
  { words[n++] = $0 }
  END {
    split(", ; : - ( ) \" '"'"' ? ! . ... -- [ ] / & % $", marks, " ")
    for (l = 0; l < lines; ++l) {
      kind = next_random(100)
      if (kind < 3) count = 1
      else if (kind < 6) count = 100 + next_random(300)
      else count = 2 + next_random(30)
      text = ""
      for (k = 0; k < count; ++k) {
        r = next_random(100)
        if (r < 8) w = marks[1 + next_random(20)]
        else if (r < 12) w = next_random(100000) / (1 + next_random(3))
        else {
          w = words[next_random(n)]
          if (r < 18) w = toupper(substr(w, 1, 1)) substr(w, 2)
          else if (r < 20) w = toupper(w)
        }
        text = text (k == 0 ? "" : " ") w
      }
      if (next_random(3) == 0) text = text "."
      print text
    }
  }' "$tmp/words" > "$tmp/input"

"$vrk" translate --pair enpl < "$tmp/input" > "$tmp/output" 2> "$tmp/errors"
code=$?
in_lines=$(wc -l < "$tmp/input")
out_lines=$(wc -l < "$tmp/output")
failed=0
if [ "$code" -ne 0 ]; then echo "FAIL: exit code $code"; failed=1; fi
if [ -s "$tmp/errors" ]; then echo "FAIL: error output:"; head -5 "$tmp/errors"; failed=1; fi
if [ "$in_lines" -ne "$out_lines" ]; then echo "FAIL: $in_lines lines in, $out_lines lines out"; failed=1; fi
[ "$failed" -eq 0 ] && echo "$in_lines lines, $(wc -w < "$tmp/input") words: translated"
exit "$failed"
