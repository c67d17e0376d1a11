#!/usr/bin/env bash
# scripts/run.sh --demo-peer as the README has a newcomer run it: the demo, then the demo company
# with a size and the server's console. Every start hands the demo server the demo's one
# certificate folder and its one password, so that what the client trusted and saved at the demo
# still holds for the company; the size and the console go to the server, not to the client.
# run.sh runs from a copy of the scripts, with a build that does nothing, a server that records
# what it was given and answers a line of its console, and a client that waits for that answer.
#   run_demo_peer_test.sh <source folder>
set -euo pipefail
ROOT="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

TREE="$WORK/tree"
mkdir -p "$TREE/scripts" "$TREE/build/default/app" "$TREE/build/default/tests/peer" "$WORK/home"
cp "$ROOT/scripts/run.sh" "$ROOT/scripts/common.sh" "$TREE/scripts/"
printf '#!/usr/bin/env bash\nexit 0\n' > "$TREE/scripts/build.sh"

cat > "$TREE/build/default/tests/peer/quelda_peer_server" <<'SERVER'
#!/usr/bin/env bash
printf '%s\n' "$@" > "$RECORDS/server-arguments-$RUN"
printf '%s' "$QUELDA_DEMO_PASSWORD" > "$RECORDS/server-password-$RUN"
echo "Listening on 127.0.0.1:47000 (TLS and voice datagrams)"
echo "Server certificate SHA-256: ab:cd"
for argument in "$@"; do
  if [[ "$argument" == "--commands" ]]; then
    read -r line
    echo "the server read: $line"
  fi
done
exec sleep 600
SERVER
cat > "$TREE/build/default/app/quelda-client" <<'CLIENT'
#!/usr/bin/env bash
printf '%s\n' "$@" > "$RECORDS/client-arguments-$RUN"
if [[ -n "${AWAIT_ANSWER:-}" ]]; then
  for _ in $(seq 1 200); do
    grep -q "the server read: $AWAIT_ANSWER" "$XDG_DATA_HOME/quelda-demo-peer/peer.log" && exit 0
    sleep 0.05
  done
  exit 1
fi
CLIENT
chmod +x "$TREE/build/default/tests/peer/quelda_peer_server" "$TREE/build/default/app/quelda-client"

export RECORDS="$WORK" HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data" QUELDA_PRESET=default
RUN=demo bash "$TREE/scripts/run.sh" --demo-peer > "$WORK/demo.out" 2>&1 < /dev/null || fail "the demo: $(cat "$WORK/demo.out")"
echo "count" | RUN=company AWAIT_ANSWER=count bash "$TREE/scripts/run.sh" --demo-peer --company 3x4 --commands --fake-client-option \
  > "$WORK/company.out" 2>&1 || fail "the company: $(cat "$WORK/company.out")"

DEMO_DIR="$XDG_DATA_HOME/quelda-demo-peer"
for run in demo company; do
  grep -qx -- "--key-dir" "$WORK/server-arguments-$run" || fail "$run: no certificate folder given"
  grep -qx -- "$DEMO_DIR/certificates" "$WORK/server-arguments-$run" || fail "$run: another certificate folder"
  grep -qx -- "--password-from-env" "$WORK/server-arguments-$run" || fail "$run: the password is not the demo's"
  [[ "$(cat "$WORK/server-password-$run")" == "$(cat "$DEMO_DIR/password")" ]] || fail "$run: another password"
done
[[ -s "$DEMO_DIR/password" ]] || fail "no demo password was made"
grep -qx -- "--company" "$WORK/server-arguments-company" || fail "the size did not reach the server"
grep -qx -- "3x4" "$WORK/server-arguments-company" || fail "the size did not reach the server"
grep -qx -- "--commands" "$WORK/server-arguments-company" || fail "the console did not reach the server"
grep -q -- "--company\|--commands\|3x4" "$WORK/client-arguments-company" && fail "the server's options reached the client"
grep -qx -- "--fake-client-option" "$WORK/client-arguments-company" || fail "the client's own option was lost"
grep -q "the server read: count" "$WORK/company.out" || fail "the server's answer is not shown: $(cat "$WORK/company.out")"
grep -q "Password (all users): $(cat "$DEMO_DIR/password")" "$WORK/company.out" || fail "the password is not told"
echo "PASS"
