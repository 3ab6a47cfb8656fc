#!/usr/bin/env bash
# Installs the packages, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite (benchmarks excluded).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DKAVEX_SANITIZE=ON -DKAVEX_WERROR=ON
cmake --build build-tests -j"$(nproc)"
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -LE bench -j"$(nproc)"
