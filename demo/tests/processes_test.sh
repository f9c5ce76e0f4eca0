#!/usr/bin/env bash
# The demo's programs are found by their environment in every scan, so that
# the demo never takes itself for ended while one of them runs: not when an
# environment is long, and not while one program hands over to the next.
#
#   processes_test.sh <source dir>
set -euo pipefail
src=$(cd "$1" && pwd)
. "$src/demo/processes.sh"

work=$(mktemp -d)
started=()
cleanup() {
    rm -f "$work/relay-on"
    [ ${#started[@]} -eq 0 ] || kill "${started[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# A desktop session's environment easily outgrows a pipe's buffer; here the
# entry looked for comes before much more of it.
long=$(printf '%*s' 100000 '' | tr ' ' x)
mark="QM_DEMO_RUN=long-$$"
env "$mark" "QM_TEST_PAD1=$long" "QM_TEST_PAD2=$long" sleep 600 &
started+=($!)
long_pid=$!

# A relay: each of its programs starts the next and ends at once, as the
# installer, the launcher and the inquiry program do, until relay-on goes.
relay_mark="QM_DEMO_RUN=relay-$$"
cat >"$work/relay" <<'RELAY'
#!/usr/bin/env bash
[ -e "$1" ] || exit 0
sleep 0.01
"$0" "$1" &
RELAY
chmod +x "$work/relay"
touch "$work/relay-on"
env "$relay_mark" "$work/relay" "$work/relay-on"

found_long=0
found_relay=0
scans=10
for _ in $(seq "$scans"); do
    [ "$(pids_carrying "$mark")" != "$long_pid" ] || found_long=$((found_long + 1))
    [ -z "$(pids_carrying "$relay_mark")" ] || found_relay=$((found_relay + 1))
done
[ "$found_long" = "$scans" ] || fail "a program with a long environment was found in $found_long of $scans scans"
[ "$found_relay" = "$scans" ] || fail "a relay of programs was found in $found_relay of $scans scans"

# Nothing is found that does not carry the entry exactly.
rm -f "$work/relay-on"
for entry in "QM_DEMO_RUN=long" "QM_DEMO_RUN=long-$$x" "QM_TEST_PAD1=x"; do
    [ -z "$(pids_carrying "$entry")" ] || fail "'$entry' was taken for an entry of the environment"
done

[ "$failures" = 0 ] || exit 1
echo "every scan found the demo's programs"
