#!/usr/bin/env bash
# Runs a fuzz target from a fresh scratch corpus: run_fuzz.sh FUZZER OUT [libFuzzer options and seed folders...]
# New inputs go to OUT/corpus, crashes and hangs to OUT/artifacts; seed folders
# that do not exist are left out.
set -euo pipefail
fuzzer=$1 out=$2
shift 2
rm -rf "$out/corpus"
mkdir -p "$out/corpus" "$out/artifacts"
args=()
for a in "$@"; do
  if [[ $a == -* || -d $a ]]; then args+=("$a"); fi
done
exec "$fuzzer" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$out/artifacts/" \
  "$out/corpus" "${args[@]}"
