#!/usr/bin/env bash
# Brings a Debian 12 machine up to what the build and the tests need: system packages
# (installed only when missing, so a prepared machine pays nothing) and the npm tree
# from the committed lock file.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # toolchain and host/server libraries
  build-essential cmake pkg-config ccache
  libgtk-3-dev libwebkit2gtk-4.1-dev libxinerama-dev
  libboost-dev nlohmann-json3-dev libsqlite3-dev libssl-dev libsodium-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # HTTP load benchmarks against our own servers on loopback
  wrk
  # UI build and browser tests; fontTools cuts the icon font down to the icons in use
  nodejs npm chromium python3-fonttools python3-brotli
  # desktop end-to-end tests
  xvfb xauth webkit2gtk-driver dbus-daemon at-spi2-core
  # a window manager (maximise needs one), key presses into native boxes, closing a window as its
  # close button does, a test video
  openbox xdotool wmctrl gstreamer1.0-tools gstreamer1.0-plugins-good
  # background videos: H.264/AAC and the other usual codecs, GL upload; ffmpeg makes test clips
  gstreamer1.0-plugins-bad gstreamer1.0-libav gstreamer1.0-gl ffmpeg
  # several real monitors for the output-window tests: Xorg with the dummy driver, xrandr, xprop
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils x11-utils
  # fonts so text renders the same in every headless run
  fonts-dejavu-core
  # the hosted-backend migration is checked against a real PostgreSQL
  postgresql
  # the .deb: icon sizes out of icon.ico, the man page out of --help; its test's tools
  icoutils help2man desktop-file-utils file curl
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# npm ships with the machine's Node.js on some images; only install Debian's when absent.
if command -v npm >/dev/null; then missing=("${missing[@]/npm}"); fi
if command -v node >/dev/null; then missing=("${missing[@]/nodejs}"); fi
read -r -a missing <<<"${missing[*]}"

if ((${#missing[@]})); then
  echo "setup: instalando pacotes do sistema: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock changed since the last install.
stamp=node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ package-lock.json -nt "$stamp" ]; then
  npm ci --no-audit --no-fund
fi
