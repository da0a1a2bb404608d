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
# Sources made by the build (the shipped dictionaries) are named ${BUILD}/...
sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
sed "s|\${BUILD}|$build|g" tools/gen/spelling_cluster_sources.txt >"$sources"
"$build/bin/spelling_clusters_gen" "$sources" tools/gen/spelling_cluster_seeds.txt engine/dictionaries
