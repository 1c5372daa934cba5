#!/usr/bin/env bash
# tools/fuzz.sh TARGET|all SECONDS
#
# Builds the fuzz targets of tests/fuzz with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for SECONDS, at most six at a
# time. Targets: archive, material, keylist, jpeg, bitmap, wav. Prints, per target,
# the executions, the coverage (edges and features) and the corpus size, and
# exits 1 when a target failed. A failing input is written to
# $ZOL_FUZZ_BUILD/findings/<target>/; minimise it
# ($ZOL_FUZZ_BUILD/bin/fuzz_<target> -minimize_crash=1 -runs=10000 INPUT),
# keep it in tests/fuzz/regressions/<target>/ and mend the fault: the
# ordinary tests replay that folder.
#
# Why libFuzzer with clang on a recoded copy of the sources. The module's
# narrow literals are code page 1250 bytes because GCC compiles the UTF-8
# sources with -fexec-charset=CP1250, and the readers under test compare with
# exactly such literals ("POZIOM", the en dash, the keyboard's letters).
# Clang has no such option. Recoding whole files to code page 1250 (iconv)
# would do for the narrow literals, whose bytes clang copies as they stand,
# but it spoils the u"" literals the framework holds ("Ponów"), which clang
# then refuses. So the copy is made by zolrecode (tools/LiteralRecoding.h):
# only the narrow literals change, each character outside ASCII becoming the
# octal escape of its code page 1250 byte, exactly as GCC would store it.
# AFL++'s GCC plugin would fuzz the GCC build itself, but Debian's (4.04c)
# was built for another build of GCC 12 and refuses to load ("GCC and plugin
# have incompatible versions"), and its older assembler instrumentation has
# no persistent mode: every input would start Qt anew. libFuzzer runs the
# targets in process, with edge and comparison coverage. The copy and its
# build live in $ZOL_FUZZ_BUILD; the normal build is not touched beyond
# building zolrecode and the seed corpus (from the packed resources).
# Libraries outside the project (Qt, SDL, libjpeg) run uninstrumented: their
# crashes and the sanitizers' checks of their calls into the C library still
# count, their branches do not guide the fuzzer.
#
# Environment: ZOL_BUILD, the normal build (default build/ in the worktree);
# ZOL_FUZZ_BUILD (default build-fuzz/).
set -euo pipefail

ZOL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZOL_BUILD=${ZOL_BUILD:-$ZOL_ROOT/build}
ZOL_FUZZ_BUILD=${ZOL_FUZZ_BUILD:-$ZOL_ROOT/build-fuzz}
all_targets=(archive material keylist jpeg bitmap wav)
max_parallel=6

usage() {
    echo "usage: tools/fuzz.sh TARGET|all SECONDS (targets: ${all_targets[*]})" >&2
    exit 2
}
(($# == 2)) || usage
[[ $2 =~ ^[0-9]+$ ]] && (($2 > 0)) || usage
seconds=$2
if [[ $1 == all ]]; then
    targets=("${all_targets[@]}")
else
    [[ " ${all_targets[*]} " == *" $1 "* ]] || usage
    targets=("$1")
fi

# Clang with libFuzzer and the sanitizers' runtimes, from Debian; the build's
# other packages come from tools/setup.sh.
bash "$ZOL_ROOT/tools/install-packages.sh" clang libclang-rt-dev

# The seed corpus, made by the normal build from the packed resources, and
# the recoder of the copy.
[[ -f $ZOL_BUILD/build.ninja ]] || cmake -S "$ZOL_ROOT" -B "$ZOL_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ZOL_BUILD" -j6 --target fuzz_corpus zolrecode
seeds=$ZOL_BUILD/tests/fuzz/seeds

# The copy: every file of the worktree (committed or not), C++ sources with
# their narrow literals recoded, each written only when it changed, so that
# the fuzz build stays incremental. Its top CMakeLists asks for the code page
# GCC's way; clang is left its default, the escapes say it all.
copy=$ZOL_FUZZ_BUILD/source
mkdir -p "$copy"
files=$ZOL_FUZZ_BUILD/source.files
git -C "$ZOL_ROOT" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [[ -f $ZOL_ROOT/$f ]] && printf '%s\0' "$f"; done >"$files"
# A file gone from the worktree goes from the copy too: the build globs.
comm -z -13 <(sort -z "$files") <(cd "$copy" && find . -type f -printf '%P\0' | sort -z) |
    (cd "$copy" && xargs -0 -r rm --)
while IFS= read -r -d '' f; do
    mkdir -p "$copy/$(dirname "$f")"
    case $f in
    # A file GCC could not compile either (tests of the recoding) stays as
    # it is, made to stop any build that would compile it.
    *.cpp | *.h) "$ZOL_BUILD/bin/zolrecode" "$ZOL_ROOT/$f" "$copy/$f.new" 2>/dev/null ||
        { echo "#error \"$f has narrow literals without code page 1250 form\""; cat "$ZOL_ROOT/$f"; } >"$copy/$f.new" ;;
    CMakeLists.txt) sed 's/-fexec-charset=CP1250//' "$ZOL_ROOT/$f" >"$copy/$f.new" ;;
    *) cp "$ZOL_ROOT/$f" "$copy/$f.new" ;;
    esac
    if cmp -s "$copy/$f.new" "$copy/$f"; then rm "$copy/$f.new"; else mv "$copy/$f.new" "$copy/$f"; fi
done <"$files"
! grep -q -- '-fexec-charset' "$copy/CMakeLists.txt" && grep -q -- '-fexec-charset=CP1250' "$ZOL_ROOT/CMakeLists.txt" || {
    echo "fuzz.sh: the code page option of CMakeLists.txt has changed; adapt the copy" >&2
    exit 1
}

build=$ZOL_FUZZ_BUILD/build
CC=clang CXX=clang++ cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOL_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-recover=all" \
    -DZOL_FUZZ_LINK=-fsanitize=fuzzer >/dev/null
cmake --build "$build" -j6 --target "${targets[@]/#/fuzz_}"

# A finding: a sanitizer report (UBSan stops at its first), a crash, an input
# that runs for more than 10 s, a leak, or an allocation beyond 1 GB (no
# picture or sound of the module needs one).
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1

run_target() {
    local t=$1 corpus=$ZOL_FUZZ_BUILD/corpus/$t found=$ZOL_FUZZ_BUILD/findings/$t
    mkdir -p "$corpus" "$found"
    # Runs from the corpus of earlier runs, the seeds and every input that
    # once failed, which lead straight to the code that was mended.
    "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=1024 -rss_limit_mb=3072 \
        -print_final_stats=1 -artifact_prefix="$found/" \
        "$corpus" "$seeds/$t" "$ZOL_ROOT/tests/fuzz/regressions/$t" >"$ZOL_FUZZ_BUILD/$t.log" 2>&1
}

echo "Fuzzing ${targets[*]} for $seconds s each"
rm -rf "$ZOL_FUZZ_BUILD/findings"
declare -A pid_of
for t in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= max_parallel)); do wait -n || true; done
    run_target "$t" &
    pid_of[$t]=$!
done

status=0
printf '%-9s %12s %8s %9s %7s  %s\n' target executions edges features corpus result
for t in "${targets[@]}"; do
    result=clean
    wait "${pid_of[$t]}" || result=FAILED
    log=$ZOL_FUZZ_BUILD/$t.log
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | head -n1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -n1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corpus=$(find "$ZOL_FUZZ_BUILD/corpus/$t" -type f | wc -l)
    if [[ -n $(ls -A "$ZOL_FUZZ_BUILD/findings/$t") ]]; then result=FAILED; fi
    [[ $result == clean ]] || status=1
    printf '%-9s %12s %8s %9s %7s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$corpus" "$result"
done
((status == 0)) || echo "Failing inputs are in $ZOL_FUZZ_BUILD/findings/, the fuzzers' output in $ZOL_FUZZ_BUILD/<target>.log" >&2
exit $status
