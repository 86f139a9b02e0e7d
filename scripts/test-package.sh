#!/usr/bin/env bash
# The .deb as a church computer receives it: built from the build tree, its control fields and
# files checked, then unpacked into a temporary root (never the machine's own installation) whose
# programs must run: `hinovapro --version` without a display, and `hinova-server` answering on a
# free loopback port. Usage: scripts/test-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
work=$(mktemp -d)
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "pacote: $*" >&2
  exit 1
}

version=$(node -p "require('./package.json').version")
app_id=com.hinovapro.app

# --- build -------------------------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack falhou"
}
deb="$work/out/hinovapro_${version}_amd64.deb"
[ -f "$deb" ] || fail "esperava $(basename "$deb"); saiu: $(ls "$work/out")"

# --- control fields ----------------------------------------------------------------------------
[ "$(dpkg-deb --field "$deb" Package Version Architecture)" = "Package: hinovapro
Version: $version
Architecture: amd64" ] || fail "campos de controle errados: $(dpkg-deb --field "$deb")"
depends=$(dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed -E 's/^ *([^ (]+).*/\1/')
# from the linked libraries (shlibdeps), and the video plugins no linker sees
for needed in libwebkit2gtk-4.1-0 libgtk-3-0 libsqlite3-0 libsodium23 libssl3 libstdc++6 \
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav; do
  grep -qx -- "$needed" <<<"$depends" || fail "Depends sem $needed: $(dpkg-deb --field "$deb" Depends)"
done
# No maintainer scripts: installing and removing only adds and deletes the package's own files,
# so the operator's library in the home folder is never touched.
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sort | tr '\n' ' ')
[ "$control_files" = "./control ./md5sums " ] || fail "arquivos de controle inesperados: $control_files"

# --- files -------------------------------------------------------------------------------------
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$contents" || true)
[ -z "$outside" ] || fail "arquivos fora de /usr: $outside"
icon_sizes=(16 24 32 48 64 128 192 256 512)
expected=(./usr/bin/hinovapro ./usr/bin/hinova-server ./usr/share/applications/$app_id.desktop
  ./usr/share/man/man1/hinovapro.1.gz)
for size in "${icon_sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for path in "${expected[@]}"; do
  grep -qxF -- "$path" <<<"$contents" || fail "falta $path no pacote"
done

root="$work/root"
dpkg -x "$deb" "$root"
for size in "${icon_sizes[@]}"; do
  file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size," ||
    fail "o ícone de ${size}x${size} não tem esse tamanho"
done
desktop-file-validate --no-hints "$root/usr/share/applications/$app_id.desktop" || fail "entrada de menu inválida"
zcat "$root/usr/share/man/man1/hinovapro.1.gz" | grep -qF -- '\-\-version' || fail "página de manual sem as opções"

# --- the unpacked programs run -----------------------------------------------------------------
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/hinovapro" --version)
[ "$answer" = "HinovaPro $version" ] || fail "hinovapro --version respondeu \"$answer\""

# Port 0: the server takes a free one and announces its address as one JSON line.
"$root/usr/bin/hinova-server" --data-dir "$work/data" --port 0 >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 100); do
  [ "$(wc -l <"$work/server.out")" -ge 1 ] && break
  sleep 0.1
done
line=$(head -n 1 "$work/server.out")
[ -n "$line" ] || fail "hinova-server não anunciou o endereço em 10 s: $(cat "$work/server.err")"
url=$(node -p 'JSON.parse(process.argv[1]).url' "$line")
key=$(node -p 'JSON.parse(process.argv[1]).anon_key' "$line")
[[ "$url" == http://127.0.0.1:* ]] || fail "hinova-server fora do loopback: $url"
settings=$(curl -fsS --max-time 5 -H "apikey: $key" "$url/auth/v1/settings") || fail "hinova-server não respondeu em $url"
grep -q '"mailer_autoconfirm"' <<<"$settings" || fail "resposta inesperada de /auth/v1/settings: $settings"
kill -TERM "$server_pid"
wait "$server_pid" || fail "hinova-server não parou limpo"
server_pid=

echo "pacote: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) instala, abre e responde"
