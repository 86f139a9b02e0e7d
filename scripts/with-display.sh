#!/usr/bin/env bash
# Runs a command with a virtual X display and a private D-Bus session, as the desktop
# program needs both. Reuses a display that is already there (a developer's desktop).
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" dbus-run-session -- "$@"
