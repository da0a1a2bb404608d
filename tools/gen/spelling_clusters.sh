#!/usr/bin/env bash
# Regenerates the letter-cluster lists of the spelling check
# (engine/dictionaries/spelling_clusters_*.inc) from the dictionary sources
# named in tools/gen/spelling_cluster_sources.txt, after the first items of
# tools/gen/spelling_cluster_seeds.txt. Builds the generator in the build
# folder given (default: build) first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target spelling_clusters_gen >/dev/null
cd "$root"
# Sources made by the build (the shipped dictionaries) are named ${BUILD}/...;
# a built dictionary file (not .txt) is decoded to its UTF-8 lines first.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=$work/sources.txt
cmake --build "$build" --target vrk >/dev/null
n=0
while read -r language kind path; do
  case "$language" in ''|'#'*) continue ;; esac
  path=${path//\${BUILD\}/$build}
  if [[ "$path" != *.txt ]]; then
    n=$((n + 1))
    "$build/bin/vrk" dict decode "$path" >"$work/decoded$n.txt"
    path=$work/decoded$n.txt
  fi
  echo "$language $kind $path" >>"$sources"
done <tools/gen/spelling_cluster_sources.txt
"$build/bin/spelling_clusters_gen" "$sources" tools/gen/spelling_cluster_seeds.txt engine/dictionaries
