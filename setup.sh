#!/usr/bin/env bash
# Installs what is missing on a Debian machine, builds Orvalis, then either
# starts it ("run") or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
packages=(g++ cmake make qt6-base-dev libgtest-dev libbenchmark-dev libmuparser-dev libeigen3-dev
          clang fonts-dejavu-core)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

case "$mode" in
  run) exec ./build/src/orvalis "${@:2}" ;;
  test) QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)" ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
