#!/usr/bin/env bash
# Latency of slide changes from the control window to four output windows (main, stage, lobby,
# background) on five monitors of a private Xorg, in the real program, and the memory of its
# process tree. Needs `make build`.
#   scripts/bench-outputs.sh [changes]    (default 300, one every 200 ms)
set -euo pipefail
cd "$(dirname "$0")/.."
export HINOVA_BENCH=1 HINOVA_BENCH_CHANGES=${1:-300}
exec scripts/with-monitors.sh 5 npx vitest run --project desktop e2e/desktop/outputLatency.bench.test.ts --silent=false
