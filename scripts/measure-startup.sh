#!/usr/bin/env bash
# Measures the desktop program's start: time from process start to the splash being shown (it
# shows itself after its first paint) and to the main window being shown, and the memory of the
# whole process tree (host + web and network processes) once both windows exist. Then where the
# time went, step by step and as medians (scripts/lib/startup-breakdown.mjs): GTK ready, windows
# created, page loads started, first byte of each page, its scripts run, the splash asking to be
# shown, the main page mounted, and the main window's first paint.
#
#   scripts/measure-startup.sh [runs]      (default 3; needs `make build`)
#
# Runs under a virtual display with throw-away folders, so it never touches your own data.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${HINOVA_MEASURE_INNER:-}" ]; then
  export HINOVA_MEASURE_INNER=1
  exec scripts/with-display.sh "$0" "$@"
fi

runs=${1:-3}
binary=${HINOVA_HOST_BIN:-build/host/hinovapro}
now_ms() { date +%s%3N; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# A process and all its descendants, one id a line.
process_tree() {
  local pids=("$1") i=0
  while ((i < ${#pids[@]})); do
    mapfile -t -O "${#pids[@]}" pids < <(pgrep -P "${pids[i]}" || true)
    i=$((i + 1))
  done
  printf '%s\n' "${pids[@]}"
}

# Sum of RSS and PSS (kB) over a process and all its descendants.
tree_memory() {
  local pids rss=0 pss=0
  mapfile -t pids < <(process_tree "$1")
  for pid in "${pids[@]}"; do
    [ -r "/proc/$pid/smaps_rollup" ] || continue
    rss=$((rss + $(awk '/^Rss:/ {print $2}' "/proc/$pid/smaps_rollup")))
    pss=$((pss + $(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup")))
  done
  echo "$rss $pss ${#pids[@]}"
}

# The log's lines are JSON objects with sorted keys: {"event":…,"t":…,"window":…}.
event_time() { grep -m1 "\"event\":\"$3\",\"t\":[0-9]*,\"window\":\"$2\"" "$1" | sed -E 's/.*"t":([0-9]+).*/\1/'; }

echo "execução  splash_exibida_ms  principal_exibida_ms  rss_MiB  pss_MiB  processos"
for run in $(seq 1 "$runs"); do
  home=$(mktemp -d)
  log="$home/events.jsonl"
  start=$(now_ms)
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    "$binary" --event-log="$log" 2>/dev/null &
  pid=$!
  echo "$start" >"$logs/run-$run.start"
  # Both windows exist from the start; measure once the splash is up and again after the hand-over.
  for _ in $(seq 1 200); do [ -n "$(event_time "$log" main shown 2>/dev/null)" ] && break; sleep 0.05; done
  splash=$(event_time "$log" splashscreen shown)
  main=$(event_time "$log" main shown)
  sleep 1
  read -r rss pss count < <(tree_memory "$pid")
  printf '%8s  %17s  %20s  %7s  %7s  %9s\n' "$run" "$((splash - start))" "$((main - start))" \
    "$((rss / 1024))" "$((pss / 1024))" "$count"
  # The web processes may outlive the host by a moment, still writing into the folder.
  mapfile -t tree < <(process_tree "$pid")
  kill "${tree[@]}" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  while kill -0 "${tree[@]}" 2>/dev/null; do sleep 0.05; done
  cp "$log" "$logs/run-$run.jsonl"
  rm -rf "$home"
done
echo
node scripts/lib/startup-breakdown.mjs "$logs"
