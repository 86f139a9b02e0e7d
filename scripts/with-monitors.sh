#!/usr/bin/env bash
# Runs a command on a private X server with N real monitors of 1920 × 1080 side by side (Xorg
# with the dummy driver, outputs DUMMY0..DUMMY<N-1>), a window manager and a D-Bus session, as
# the output-window tests need: Xvfb shows GDK only one monitor. Exports HINOVA_MONITORS=N.
# Usage: scripts/with-monitors.sh N command [args...]
set -euo pipefail
count=${1:?uso: with-monitors.sh N comando...}
shift
((count >= 1 && count <= 8)) || { echo "with-monitors: entre 1 e 8 monitores" >&2; exit 2; }

work=$(mktemp -d /tmp/hinova-monitors.XXXXXX)
display=50
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done

cat >"$work/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1920x1080"
    Virtual $((count * 1920)) 1080
  EndSubSection
EndSection
CONF

xorg_pid=""
stop() {
  [ -f "$work/wm.pid" ] && kill "$(cat "$work/wm.pid")" 2>/dev/null || true
  [ -n "$xorg_pid" ] && kill "$xorg_pid" 2>/dev/null && wait "$xorg_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT

Xorg ":$display" -config "$work/xorg.conf" -noreset -nolisten tcp -logfile "$work/xorg.log" >/dev/null 2>&1 &
xorg_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xrandr >/dev/null 2>&1 && break; sleep 0.1; done
xrandr >/dev/null 2>&1 || { echo "with-monitors: o Xorg não iniciou" >&2; cat "$work/xorg.log" >&2; exit 1; }

layout=(--output DUMMY0 --mode 1920x1080 --pos 0x0 --primary)
if ((count > 1)); then
  xrandr --newmode "1920x1080_60" 173.00 1920 2048 2248 2576 1080 1083 1088 1120 -hsync +vsync
  for ((i = 1; i < count; i++)); do
    xrandr --addmode "DUMMY$i" 1920x1080_60
    layout+=(--output "DUMMY$i" --mode 1920x1080_60 --pos "$((i * 1920))x0")
  done
fi
xrandr "${layout[@]}"
# A full query makes the server probe its outputs again; until then the outputs' cached state
# (which GDK reads) still lacks the new modes and GDK lists only the first monitor.
xrandr --query >/dev/null

export HINOVA_MONITORS=$count
dbus-run-session -- bash -c 'openbox >/dev/null 2>&1 & echo $! >"$1"; sleep 0.5; shift; "$@"' _ "$work/wm.pid" "$@"
