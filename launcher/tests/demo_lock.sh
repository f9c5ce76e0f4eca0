#!/usr/bin/env bash
# A second demo on a home whose demo is running is refused, and leaves the
# running demo's settings record and web port as they were.
set -euo pipefail
top=$1
build=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/system"
printf 'live record\r\n' >"$home/system/QMSALE_CUST.DAT"
echo 1 >"$home/demo-web-port"

# The running demo's lock, held by this script.
exec 9>>"$home/.demo.lock"
flock -n 9

status=0
output=$(QM_HOME=$home DISPLAY=${DISPLAY:-:0} "$top/demo/run-demo" "$build" 2>&1) || status=$?
fail() {
    echo "demo_lock: $*" >&2
    echo "$output" >&2
    exit 1
}
[ "$status" -ne 0 ] || fail "the second demo was not refused"
grep -q "already running" <<<"$output" || fail "the refusal does not say why"
[ "$(cat "$home/system/QMSALE_CUST.DAT")" = "$(printf 'live record\r')" ] || fail "the live record was touched"
[ "$(cat "$home/demo-web-port")" = 1 ] || fail "the running demo's web port was changed"
[ ! -e "$home/web" ] || fail "the web folder was laid out again"
echo "demo_lock: refused as it should be"
