#!/usr/bin/env bash
# The media tab over 500 files (50 of them clips) in the real program: "Mídia" → grid painted
# over 10 cold opens (p50, p95), thumbnails in view done, and the grid's scroll frame times.
# Needs `make build` (the host embeds dist/). Only one program may run at a time on a machine
# shared by several checkouts, so the run takes the program lock.
#   scripts/bench-media.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export HINOVA_BENCH=1
exec flock /tmp/hinova-desktop.lock scripts/with-display.sh npx vitest run --project desktop e2e/desktop/mediaTab.bench.test.ts --silent=false
