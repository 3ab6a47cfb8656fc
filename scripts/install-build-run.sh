#!/usr/bin/env bash
# Installs the packages, builds both programs and starts what is built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

# Started among the sample logs, where its file chooser opens.
(cd replay/samples && exec ../../build/replay/log_replay_server) &
# Started in build/, where it keeps its window layout (settings.ini).
if [ -x build/app/kavex_browser ]; then
    (cd build && exec app/kavex_browser) &
fi
wait
