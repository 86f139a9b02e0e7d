#!/usr/bin/env bash
# Takes two screenshots of a real start under a virtual display: the splash window, and the
# screen after the hand-over to the main window. Writes e2e/.artifacts/startup-{splash,main}.png.
# Needs `make build` and the screenshot tools (imagemagick, x11-utils).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${HINOVA_SHOTS_INNER:-}" ]; then
  export HINOVA_SHOTS_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x900x24" dbus-run-session -- "$0" "$@"
fi
out=e2e/.artifacts
mkdir -p "$out"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
  build/host/hinovapro --event-log="$home/events.jsonl" 2>/dev/null &
pid=$!
wait_for() { for _ in $(seq 1 300); do grep -q "$1" "$home/events.jsonl" 2>/dev/null && return; sleep 0.05; done; }
wait_for '"shown".*"splashscreen"'
sleep 1
import -window root "$out/startup-splash.png"
wait_for '"shown".*"main"'
sleep 1.5
import -window root "$out/startup-main.png"
echo "capturas em $out/startup-splash.png e $out/startup-main.png"
