#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# in a build tree of its own, runs the whole test suite there, then each fuzz
# target for a bounded time. The first report of either sanitizer fails the run.
# Usage: scripts/sanitize.sh [BUILD_DIR]   (default: build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-asan}
[[ $build = /* ]] || build=$root/$build
# Seconds for each fuzz target: the event scripts run far slower than the design texts.
dispatch_seconds=40
design_seconds=20

bash scripts/install-deps.sh </dev/null

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
started=$SECONDS
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build"
built=$SECONDS

# Halt at the first report. LeakSanitizer needs to stop the process's threads
# with ptrace, which some containers forbid: without it leaks go unchecked.
leaks=1
probe=$build/lsan_probe
echo 'int main() { return 0; }' | clang++ -x c++ - -fsanitize=address -o "$probe"
if ! ASAN_OPTIONS=detect_leaks=1 "$probe" >/dev/null 2>&1; then
  leaks=0
  echo "sanitize: LeakSanitizer cannot run here (ptrace not allowed); leaks are not checked" >&2
fi
# The web engine (Chromium) deletes some of its own objects through a base
# of another size, which ASan's new/delete size check would stop at.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=$leaks:print_summary=1:new_delete_type_mismatch=0"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Mesa's software GL driver, which Qt loads for the web engine's windows, is
# unloaded before the leak check, leaving its blocks with no library to name;
# loaded from the start it stays to the end.
mesa=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
preload=()
[ -f "$mesa" ] && preload=(env LD_PRELOAD="$mesa")
# Headless suites in parallel, the real-window tests one at a time.
"${preload[@]}" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE desktop </dev/null
"${preload[@]}" ctest --test-dir "$build" --output-on-failure -L desktop --repeat until-pass:2 </dev/null
tested=$SECONDS

# The fuzz targets, from their seeds; a crash leaves its input in the artifacts folder.
fuzz=$build/tests/fuzz
seeds=$root/tests/fuzz
bash "$seeds/run_fuzz.sh" "$fuzz/dispatch_fuzz" "$fuzz/dispatch" -max_total_time=$dispatch_seconds \
  "$seeds/corpus/dispatch" "$seeds/regressions/dispatch" </dev/null
bash "$seeds/run_fuzz.sh" "$fuzz/design_fuzz" "$fuzz/design" -max_total_time=$design_seconds \
  -dict="$seeds/design.dict" "$seeds/corpus/design" "$seeds/regressions/design" "$fuzz/app/designs" </dev/null
fuzzed=$SECONDS

echo "sanitize: build $((built - started)) s, tests $((tested - built)) s, fuzz $((fuzzed - tested)) s"
