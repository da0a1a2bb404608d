#!/usr/bin/env bash
# Runs a .cases file through the driver. Format:
#   # comment
#   $ call NAME ARG...      driver arguments, with shell quoting
#   < text                  a line of standard input for the case (after the $ line)
#   expected output line    (every line up to the next "$" line or blank line;
#                           "<empty>" stands for an empty output line)
#   ! N                     expected exit code N instead of 0 (output not compared)
set -u
vrk=$1
file=$2
# Every run starts from the default user settings, as on a clean checkout:
# settings a case stores must not leak into the next run of the file.
if [ -n "${VRK_REGISTRY_DIR:-}" ]; then rm -f "$VRK_REGISTRY_DIR/current_user.db"; fi
failures=0
count=0
args_line=""
expected=""
lines=0
want_code=0
input=""

run_case() {
  [ -n "$args_line" ] || return 0
  count=$((count + 1))
  local -a args
  eval "args=($args_line)"
  local out code
  out=$(printf '%s' "$input" | "$vrk" "${args[@]}" 2>/dev/null)
  code=$?
  if [ "$code" -ne "$want_code" ]; then
    echo "FAIL: vrk $args_line"
    echo "  exit code $code, expected $want_code"
    failures=$((failures + 1))
  elif [ "$want_code" -eq 0 ] && [ "$out" != "$expected" ]; then
    echo "FAIL: vrk $args_line"
    echo "  expected:"; printf '%s\n' "$expected" | sed 's/^/    /'
    echo "  got:"; printf '%s\n' "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
  args_line=""
  expected=""
  lines=0
  want_code=0
  input=""
}

while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    '#'*) ;;
    '$ '*) run_case; args_line=${line#\$ } ;;
    '! '*) want_code=${line#! } ;;
    '< '*) input+="${line#< }"$'\n' ;;
    '') run_case ;;
    *) [ "$line" = "<empty>" ] && line=""
       if [ "$lines" -eq 0 ]; then expected=$line; else expected+=$'\n'"$line"; fi
       lines=$((lines + 1)) ;;
  esac
done < "$file"
run_case
echo "$count cases, $failures failed"
[ "$failures" -eq 0 ]
