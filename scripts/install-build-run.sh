#!/usr/bin/env bash
# Installs the packages, builds both programs and starts what is built.
# The tests and benchmarks are left to scripts/run-tests.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { printf '\n==> %s\n' "$*"; }

say "Checking the Debian packages the programs need (installing any that are missing)"
scripts/install-deps.sh
say "Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
say "Building kavex_browser and log_replay_server (a first build takes a few minutes)"
cmake --build build -j"$(nproc)" --target kavex_browser log_replay_server

# Started among the sample logs, where its file chooser opens.
say "Starting log_replay_server in replay/samples/"
(cd replay/samples && exec ../../build/replay/log_replay_server) &
# Started in build/, where it keeps its window layout (settings.ini).
if [ -x build/app/kavex_browser ]; then
    say "Starting kavex_browser in build/"
    (cd build && exec app/kavex_browser) &
fi
say "Both programs run; this terminal waits until they are closed"
wait
