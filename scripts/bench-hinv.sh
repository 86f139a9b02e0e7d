#!/bin/sh
# Schedule files in the real program: the main thread's longest block while a 19 MB file opens,
# Ctrl+S of 150 items, and the media copied on save and on import (MB/s). The machine's load is
# printed before and after, as the figures depend on it.
# Starts the program: run it alone (flock /tmp/hinova-desktop.lock scripts/bench-hinv.sh).
set -eu
cd "$(dirname "$0")/.."
uptime
HINOVA_BENCH=1 scripts/with-display.sh npx vitest run --project desktop e2e/desktop/portableFile.bench.test.ts
uptime
