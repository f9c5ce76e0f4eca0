#!/usr/bin/env bash
# The demo's programs are found by their environment in every scan, so that
# the demo never takes itself for ended while one of them runs: not when an
# environment is long, and not while one program hands over to the next. What
# carries a demo's environment but runs from elsewhere (a message bus a library
# launched) is told apart from the demo's own programs by where it lies.
#
#   processes_test.sh <source dir>
set -euo pipefail
src=$(cd "$1" && pwd)
. "$src/demo/processes.sh"

work=$(cd "$(mktemp -d)" && pwd -P)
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

# The demo's programs lie in a folder of their own.
programs=$work/programs
mkdir "$programs"
cp "$(command -v bash)" "$(command -v sleep)" "$programs/"

# A relay: each of its programs starts the next and ends at once, as the
# installer, the launcher and the inquiry program do, until relay-on goes.
relay_mark="QM_DEMO_RUN=relay-$$"
cat >"$work/relay" <<'RELAY'
[ -e "$1" ] || exit 0
sleep 0.01
"$BASH" "$0" "$1" &
RELAY
touch "$work/relay-on"
env "$relay_mark" "$programs/bash" "$work/relay" "$work/relay-on"

found_long=0
found_relay=0
scans=10
for _ in $(seq "$scans"); do
    [ "$(pids_carrying "$mark")" != "$long_pid" ] || found_long=$((found_long + 1))
    # Looked for in the programs' folder: where a relay lies is read while it hands over.
    [ -z "$(pids_carrying "$relay_mark" "$programs")" ] || found_relay=$((found_relay + 1))
done
[ "$found_long" = "$scans" ] || fail "a program with a long environment was found in $found_long of $scans scans"
[ "$found_relay" = "$scans" ] || fail "a relay of programs was found in $found_relay of $scans scans"
rm -f "$work/relay-on"

# A program of the demo, and a stray that carries its mark: started by a
# library from elsewhere, detached as a daemon is.
own_mark="QM_DEMO_RUN=own-$$"
env "$own_mark" "$programs/sleep" 600 &
started+=($!)
own_pid=$!
setsid env "$own_mark" sleep 600 </dev/null >/dev/null 2>&1 &
started+=($!)
stray_pid=$!
sorted() {
    printf '%s\n' "$@" | sort -n | paste -sd ' '
}
# The folder looked in, and what is found there.
while IFS='|' read -r folder expected; do
    found=$(pids_carrying "$own_mark" "$folder")
    [ "$(sorted $found)" = "$(sorted $expected)" ] \
        || fail "in '$folder' the processes '$(sorted $found)' were found instead of '$(sorted $expected)'"
done <<CASES
|$own_pid $stray_pid
$programs|$own_pid
$work|$own_pid
$programs/sl|
CASES

# Nothing is found that does not carry the entry exactly.
for entry in "QM_DEMO_RUN=long" "QM_DEMO_RUN=long-$$x" "QM_TEST_PAD1=x"; do
    [ -z "$(pids_carrying "$entry")" ] || fail "'$entry' was taken for an entry of the environment"
done

[ "$failures" = 0 ] || exit 1
echo "every scan found the demo's programs"
