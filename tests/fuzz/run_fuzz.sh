#!/bin/sh
# Builds the score reader's fuzz target with clang's libFuzzer and fuzzes it
# for a bounded time; a crash, a sanitizer report or a broken property fails.
# Usage: run_fuzz.sh SOURCE_ROOT BUILD_FOLDER [SECONDS]
set -eu

root=$1
out=$2
seconds=${3:-20}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is missing: run scripts/install-deps.sh as root" >&2
  exit 1
fi

mkdir -p "$out/corpus" "$out/artifacts"
clang++ -std=c++20 -O1 -g -Wall -Wextra \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/tests/fuzz/score_number_fuzzer.cpp" \
  "$root/storage/ScoreNumber.cpp" \
  "$root/storage/IoError.cpp" \
  "$root/storage/FileDescriptor.cpp" \
  "$root/storage/PathNames.cpp" \
  -o "$out/score_number_fuzzer"

# New inputs go to the build folder; the seeds in the source tree stay as
# they are.
"$out/score_number_fuzzer" -max_total_time="$seconds" -timeout=10 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 \
  "$out/corpus" "$root/tests/fuzz/corpus"
