#!/bin/sh
# Opens a 19 MB schedule file in the real program and prints the main thread's longest block.
# Starts the program: run it alone (flock /tmp/hinova-desktop.lock scripts/bench-hinv.sh).
set -eu
cd "$(dirname "$0")/.."
uptime
HINOVA_BENCH=1 scripts/with-display.sh npx vitest run --project desktop e2e/desktop/portableFile.bench.test.ts
