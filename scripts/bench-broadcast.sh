#!/usr/bin/env bash
# Load benchmark of the broadcast link's state endpoint, on loopback only and bounded in time:
# the bodyless 204 answer (the page already has the version) and the 200 answer carrying an
# 8 KB state. Prints requests per second and the 99th percentile latency of each.
#
#   scripts/bench-broadcast.sh [build-dir]     (build first: cmake --build build --target broadcast_harness)
#
# Environment: DURATION (wrk -d, default 5s), CONNECTIONS (default 16), THREADS (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
harness="$build/host/broadcast_harness"
duration=${DURATION:-5s}
connections=${CONNECTIONS:-16}
threads=${THREADS:-1}

[ -x "$harness" ] || { echo "bench: $harness ausente; compile o alvo broadcast_harness" >&2; exit 1; }
command -v wrk >/dev/null || { echo "bench: wrk ausente; rode scripts/setup.sh" >&2; exit 1; }

coproc HARNESS { exec "$harness"; }
trap 'exec {HARNESS[1]}>&-; wait "$HARNESS_PID" 2>/dev/null || true' EXIT
read -r _ port <&"${HARNESS[0]}"

publish() {  # publishes one line, waits for its version
  printf '%s\n' "$1" >&"${HARNESS[1]}"
  read -r _ version <&"${HARNESS[0]}"
}

run() {  # label, target
  local out rps p99
  out=$(wrk -t"$threads" -c"$connections" -d"$duration" --latency "http://127.0.0.1:$port$2")
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  local non2xx
  non2xx=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
  printf '%-28s %12s req/s   p99 %8s%s\n' "$1" "$rps" "$p99" "${non2xx:+   (non-2xx: $non2xx)}"
}

publish '{"data":{"content":"Aleluia"}}'
run "204 (nada novo)" "/estado?v=$version"

# An 8 KB state: a JSON object whose content fills it out.
big=$(printf '{"data":{"content":"%s"}}' "$(head -c 8150 /dev/zero | tr '\0' 'a')")
publish "$big"
run "200 (estado de ${#big} B)" "/estado?v=0"
