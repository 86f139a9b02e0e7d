#!/usr/bin/env bash
# The media tab over 500 files (50 of them clips) in the real program: "Mídia" → grid painted
# over 10 cold opens (p50, p95), thumbnails in view done, and the grid's scroll frame times.
# With HINOVA_BENCH_LOOP=1 also (never in make test) a 20 s 1080p30 background clip looped on two
# outputs for 10 minutes (HINOVA_LOOP_MINUTES): memory every 30 s, dropped frames, loop gaps and
# the drift between outputs, on three monitors; HINOVA_BENCH_LOOP=only runs that loop alone.
# Needs `make build` (the host embeds dist/). Only one program may run at a time on a machine
# shared by several checkouts, so each run takes the program lock.
#   scripts/bench-media.sh
#   HINOVA_BENCH_LOOP=1 scripts/bench-media.sh
#   HINOVA_BENCH_LOOP=only scripts/bench-media.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export HINOVA_BENCH=1
if [ "${HINOVA_BENCH_LOOP:-}" != only ]; then
  flock /tmp/hinova-desktop.lock scripts/with-display.sh npx vitest run --project desktop e2e/desktop/mediaTab.bench.test.ts --silent=false
fi
if [ "${HINOVA_BENCH_LOOP:-}" = 1 ] || [ "${HINOVA_BENCH_LOOP:-}" = only ]; then
  export HINOVA_BENCH_LOOP=1
  flock /tmp/hinova-desktop.lock scripts/with-monitors.sh 3 npx vitest run --project desktop e2e/desktop/backgroundLoop.bench.test.ts --silent=false
fi
