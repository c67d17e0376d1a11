#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the client.
#   bash scripts/run.sh               the client alone
#   bash scripts/run.sh --demo-peer   the client beside a demo server on 127.0.0.1:47000
#       --company <rooms>x<users>     right after --demo-peer: the demo server adds a company of
#                                     that size, with the demo's certificate and password
#       --messages-per-room <count>   with --company: each of its rooms holds that many messages
#       --over-frame-limit            the demo server answers uncompressed, also over the frame limit
#       --commands                    right after --demo-peer: lines typed here go to the demo server
# Further arguments go to the client.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

DEMO_PEER=0
COMMANDS=0
PEER_OPTIONS=()
if [[ "${1:-}" == "--demo-peer" ]]; then
  DEMO_PEER=1
  shift
  while [[ $# -gt 0 ]]; do
    case "$1" in
      --company)
        if [[ $# -lt 2 ]]; then
          echo "--company needs a size: <rooms>x<users>, for example 10000x20000" >&2
          exit 2
        fi
        PEER_OPTIONS+=(--company "$2")
        shift 2
        ;;
      --messages-per-room)
        if [[ $# -lt 2 ]]; then
          echo "--messages-per-room needs a count, for example 2000" >&2
          exit 2
        fi
        PEER_OPTIONS+=(--messages-per-room "$2")
        shift 2
        ;;
      --over-frame-limit)
        PEER_OPTIONS+=(--over-frame-limit)
        shift
        ;;
      --commands)
        COMMANDS=1
        PEER_OPTIONS+=(--commands)
        shift
        ;;
      *) break ;;
    esac
  done
fi

bash "$ROOT/scripts/build.sh"
CLIENT="$BUILD_DIR/app/quelda-client"
if [[ "$DEMO_PEER" == 0 ]]; then
  exec "$CLIENT" "$@"
fi

PEER="$BUILD_DIR/tests/peer/quelda_peer_server"
if [[ ! -x "$PEER" ]]; then
  echo "The demo server was not built ($PEER)." >&2
  exit 1
fi

# The demo server keeps its certificate and the demo password in one owner-only folder, so the
# fingerprint the client pinned and the password it saved stay valid at the next start.
DEMO_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/quelda-demo-peer"
mkdir -p "$DEMO_DIR"
chmod 700 "$DEMO_DIR"
if [[ ! -s "$DEMO_DIR/password" ]]; then
  (umask 077 && head -c 12 /dev/urandom | base64 | tr -d '/+=' > "$DEMO_DIR/password")
fi
export QUELDA_DEMO_PASSWORD="$(cat "$DEMO_DIR/password")"

PEER_LOG="$DEMO_DIR/peer.log"
# Emptied before the server starts, so that the wait below reads this run's lines alone: tee would
# empty it only once it runs, after the wait may have read the last run's "Listening on".
: > "$PEER_LOG"
PEER_COMMAND=("$PEER" --self-signed --listen 127.0.0.1 --port 47000 --key-dir "$DEMO_DIR/certificates"
  --password-from-env QUELDA_DEMO_PASSWORD --quiet ${PEER_OPTIONS[@]+"${PEER_OPTIONS[@]}"})
if [[ "$COMMANDS" == 1 ]]; then
  # A job in the background reads nothing of the console unless it is handed over; the server's
  # answers come here too.
  exec 3<&0
  "${PEER_COMMAND[@]}" <&3 > >(tee -a "$PEER_LOG") 2>&1 &
else
  "${PEER_COMMAND[@]}" > "$PEER_LOG" 2>&1 &
fi
PEER_PID=$!
trap 'kill "$PEER_PID" 2>/dev/null || true; wait "$PEER_PID" 2>/dev/null || true' EXIT

for _ in $(seq 1 100); do
  grep -q "^Listening on" "$PEER_LOG" && break
  if ! kill -0 "$PEER_PID" 2>/dev/null; then
    echo "The demo server did not start:" >&2
    cat "$PEER_LOG" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q "^Listening on" "$PEER_LOG"; then
  echo "The demo server did not start in time:" >&2
  cat "$PEER_LOG" >&2
  exit 1
fi

echo "Demo server (PID $PEER_PID): host 127.0.0.1, port 47000"
echo "Users: alice, bob, carol"
echo "Password (all users): $QUELDA_DEMO_PASSWORD"
# Upper-case pairs, as the client shows the fingerprint.
FINGERPRINT="$(sed -n 's/^Server certificate SHA-256: //p' "$PEER_LOG" | tr 'a-f' 'A-F')"
echo "Server certificate SHA-256: $FINGERPRINT"
echo "The client asks whether to trust this certificate: compare the fingerprint before you click \"Trust\"."
if [[ "$COMMANDS" == 1 ]]; then
  echo "Type the demo server's commands here, one a line (an unknown line lists them)."
fi

"$CLIENT" "$@"
