#!/usr/bin/env bash
# Translates the Polish sentences of a quality file with the shipped
# dictionaries (`vrk translate --pair plen`, each sentence alone) and reports
# how many give their expected English. Format of the file, one sentence a
# line, tab-separated:
#   Polish sentence <TAB> expected English [<TAB> dictionary: why it fails]
# "#" lines are comments (each names the pass its sentences show). A third
# column marks a sentence that fails for the dictionaries' content rather
# than for the rules. Every mismatch is listed; the last line gives the
# count. The run fails only when the driver fails or the file is malformed:
# the count grows as the passes are built.
set -u
vrk=$1
file=$2
polish=()
english=()
why=()
n=0
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in '' | '#'*) continue ;; esac
  IFS=$'\t' read -r source expected reason <<<"$line"
  n=$((n + 1))
  if [ -z "${source:-}" ] || [ -z "${expected:-}" ]; then
    echo "$file:$n: a line without its tab-separated translation" >&2
    exit 2
  fi
  polish+=("$source")
  english+=("$expected")
  why+=("${reason:-}")
done <"$file"
[ "$n" -gt 0 ] || { echo "$file: no sentences" >&2; exit 2; }
# Each sentence is a text of its own: within one text the subjects of the
# sentences before choose the pronoun a later verb implies ("Kot je mysz."
# then "Był o piątej." gives "It was at 5.").
got=()
for ((i = 0; i < n; i++)); do
  if ! out=$(printf '%s\n' "${polish[$i]}" | "$vrk" translate --pair plen 2>/dev/null); then
    echo "vrk translate failed on: ${polish[$i]}" >&2
    exit 1
  fi
  got+=("$out")
done
match=0
dictionary=0
for ((i = 0; i < n; i++)); do
  if [ "${got[$i]}" = "${english[$i]}" ]; then
    match=$((match + 1))
    continue
  fi
  if [ -n "${why[$i]}" ]; then
    dictionary=$((dictionary + 1))
    echo "mismatch (${why[$i]}): ${polish[$i]}"
  else
    echo "mismatch: ${polish[$i]}"
  fi
  echo "   expected: ${english[$i]}"
  echo "        got: ${got[$i]}"
done
echo "polish quality: $match of $n sentences match; $dictionary of the other $((n - match)) fail for dictionary content"
