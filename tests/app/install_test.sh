#!/usr/bin/env bash
# cmake --install into a temporary prefix gives a client that boots headless to the sign-in scene
# on the assets installed beside it, and a test server that starts on an installed scenario.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$prefix"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share/casino-client"
for f in "$prefix/bin/client" "$prefix/bin/testserver" "$share/assets/localization" \
         "$share/assets/client.settings" "$share/scenarios/demo.json"; do
  [ -e "$f" ] || { echo "install_test: $f was not installed" >&2; exit 1; }
done

# Run from elsewhere, so nothing is found relative to the working folder.
cd "$prefix"
out=$(CASINO_LOG=debug "$prefix/bin/client" --headless --seconds 1 --trace \
        --data-dir "$prefix/data" 2>&1)
grep -q "trace scene Scene_Login" <<<"$out" || { echo "$out" >&2; echo "install_test: no Scene_Login" >&2; exit 1; }
grep -q "assets $share/assets" <<<"$out" || { echo "$out" >&2; echo "install_test: the installed assets were not used" >&2; exit 1; }

"$prefix/bin/testserver" --scenario "$share/scenarios/demo.json" --master-port 0 --game-port 0 \
  --bind 127.0.0.1 --cert-dir "$prefix/certs" >"$prefix/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
  grep -qx ready "$prefix/server.out" 2>/dev/null && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
grep -qx ready "$prefix/server.out" || { cat "$prefix/server.out" >&2; echo "install_test: the test server did not start" >&2; exit 1; }
echo "install_test: the installed client and test server run"
