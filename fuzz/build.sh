#!/bin/sh
# Builds the fuzz target with clang into build-fuzz (or the folder given).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../build-fuzz}
cmake -S "$here" -B "$out" -DCMAKE_CXX_COMPILER=clang++
cmake --build "$out" -j"${JOBS:-$(nproc)}"
echo "Run: mkdir -p /tmp/orvalis-corpus && $out/evaluation_fuzz /tmp/orvalis-corpus $here/seeds -dict=$here/evaluation.dict -max_len=512 -max_total_time=300"
