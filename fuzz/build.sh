#!/bin/sh
# Builds the fuzz targets with clang into build-fuzz (or the folder given).
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../build-fuzz}
cmake -S "$here" -B "$out" -DCMAKE_CXX_COMPILER=clang++
cmake --build "$out" -j"${JOBS:-$(nproc)}"
echo "Run: mkdir -p /tmp/orvalis-corpus && $out/evaluation_fuzz /tmp/orvalis-corpus $here/seeds -dict=$here/evaluation.dict -max_len=512 -max_total_time=300"
echo "     mkdir -p /tmp/orvalis-rtf-corpus && $out/rtf_fuzz /tmp/orvalis-rtf-corpus $here/rtf_seeds -dict=$here/rtf.dict -max_len=4096 -max_total_time=300"
echo "     mkdir -p /tmp/orvalis-mcf-corpus && $out/matrix_file_fuzz /tmp/orvalis-mcf-corpus $here/matrix_seeds -dict=$here/matrix.dict -max_len=4096 -max_total_time=300"
# Qt is built without frame pointers: short allocation stacks keep the
# sanitizer's stack store from filling with garbage frames and slowing down.
echo "     mkdir -p /tmp/orvalis-settings-corpus && ASAN_OPTIONS=malloc_context_size=1 $out/settings_fuzz /tmp/orvalis-settings-corpus $here/settings_seeds -dict=$here/settings.dict -max_len=4096 -max_total_time=300"
