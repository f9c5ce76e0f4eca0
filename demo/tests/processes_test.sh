#!/usr/bin/env bash
# The demo knows when its last program has ended, by the lock they all hold:
# not before, while one program hands over to the next, and not later, for
# what carries the demo's mark but was started from elsewhere (a message bus
# a library launched). What is left is found by its environment, however long
# that is, and named.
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

lock=$work/programs.lock
mark="QM_DEMO_RUN=test-$$"

# A relay: each of its programs starts the next and ends at once, as the
# installer, the launcher and the inquiry program do, until relay-on goes.
cat >"$work/relay" <<'RELAY'
[ -e "$1" ] || exit 0
sleep 0.01
bash "$0" "$1" &
RELAY
touch "$work/relay-on"
run_as_demo "$lock" "$mark" bash "$work/relay" "$work/relay-on"
held=0
checks=10
for _ in $(seq "$checks"); do
    programs_running "$lock" && held=$((held + 1))
done
[ "$held" = "$checks" ] || fail "a relay of programs held the lock in $held of $checks checks"
rm -f "$work/relay-on"
wait_for_programs "$lock"
[ -z "$(pids_carrying "$mark")" ] || fail "the lock was free while the relay ran: $(describe_pids $(pids_carrying "$mark"))"

# A program of the demo, detached as the launcher starts one, and a stray that
# carries its mark: started by a library from elsewhere, detached as a daemon is.
own_pid=$(run_as_demo "$lock" "$mark" sh -c 'sleep 600 </dev/null >/dev/null 2>&1 & echo $!')
started+=("$own_pid")
stray_pid=$(start_detached "$mark" -- sleep 600)
started+=("$stray_pid")
run_as_demo "$lock" "$mark" true && fail "a second demo took the lock its programs hold"
# What returns from the wait has seen the program end, whenever it ends.
(
    wait_for_programs "$lock"
    if alive "$own_pid"; then
        echo "the wait returned while the program ran"
    fi
) >"$work/waited" &
waiter=$!
sorted() {
    printf '%s\n' "$@" | sort -n | paste -sd ' '
}
[ "$(sorted $(pids_carrying "$mark"))" = "$(sorted "$own_pid" "$stray_pid")" ] \
    || fail "'$(sorted $(pids_carrying "$mark"))' carried the mark instead of '$(sorted "$own_pid" "$stray_pid")'"
kill "$own_pid"
wait "$waiter"
[ ! -s "$work/waited" ] || fail "$(cat "$work/waited")"
# The stray is named as what is left.
[ "$(pids_carrying "$mark")" = "$stray_pid" ] || fail "'$(pids_carrying "$mark")' was left instead of the stray $stray_pid"
[ "$(describe_pids "$stray_pid")" = "$stray_pid: sleep 600" ] \
    || fail "the stray was named '$(describe_pids "$stray_pid")'"
# The demo ends it, and says what it ends.
end_carrying processes_test "$mark" 2>"$work/named"
! alive "$stray_pid" || fail "the stray still ran when the demo had ended what carries its mark"
[ "$(cat "$work/named")" = "processes_test: ending $stray_pid: sleep 600" ] \
    || fail "the demo ended the stray saying '$(cat "$work/named")'"
end_carrying processes_test "$mark" 2>"$work/named"
[ ! -s "$work/named" ] || fail "the demo named '$(cat "$work/named")' with nothing left to end"

# What is ended has ended when the demo goes on, whether it minds TERM or not.
ended=()
sleep 600 &
ended+=($!)
# Ignored from its start: the shell ignores TERM while it starts it.
trap '' TERM
sleep 600 &
ended+=($!)
trap - TERM
started+=("${ended[@]}")
end_processes "${ended[@]}"
for pid in "${ended[@]}"; do
    ! alive "$pid" || fail "$(describe_pids "$pid") still ran when it had been ended"
done

# A desktop session's environment easily outgrows a pipe's buffer; here the
# entry looked for comes before much more of it.
long=$(printf '%*s' 100000 '' | tr ' ' x)
long_mark="QM_DEMO_RUN=long-$$"
long_pid=$(start_detached "$long_mark" "QM_TEST_PAD1=$long" "QM_TEST_PAD2=$long" -- sleep 600)
started+=("$long_pid")
[ "$(pids_carrying "$long_mark")" = "$long_pid" ] || fail "a program with a long environment was not found"
# Nothing is found that does not carry the entry exactly.
for entry in "QM_DEMO_RUN=long" "QM_DEMO_RUN=long-$$x" "QM_TEST_PAD1=x"; do
    [ -z "$(pids_carrying "$entry")" ] || fail "'$entry' was taken for an entry of the environment"
done

[ "$failures" = 0 ] || exit 1
echo "the demo ends with its last program and names what is left"
