#!/usr/bin/env bash
# Installs the packages, builds both programs and starts what is built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

started=0
if [ -x build/replay/log_replay_server ]; then
    # Started among the sample logs, where its file chooser opens.
    (cd replay/samples && exec ../../build/replay/log_replay_server) &
    started=1
fi
if [ -x build/app/kavex_browser ]; then
    build/app/kavex_browser &
    started=1
fi
if [ "$started" -eq 0 ]; then
    echo "Built the receiver data core library (build/core); neither program exists yet, so nothing was started."
    exit 0
fi
wait
