#!/usr/bin/env bash
# A demo whose run-demo was killed outright (its terminal closed, the
# out-of-memory killer) keeps no later demo of its home out: once the
# customer has closed the login window it left, a second demo on the same
# home reaches its own login window, and nothing of the first runs on.
#
#   demo_after_kill.sh <source dir> <build dir>
#
# Each step waits for what it looks for (a window, a process's end), given up
# only after minutes, when the chain hangs.
set -euo pipefail
# A step that fails without a message of its own still says where.
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)

. "$src/launcher/tests/demo_chain.sh"
demo_chain_on_xvfb "$0" "$src" "$build" -- xdotool flock timeout setsid python3

. "$src/launcher/tests/deadline.sh"

work=$(mktemp -d "$build/demo-after-kill.XXXXXX")
export QM_HOME=$work/home
# The programs run once per user, locked in the runtime folder; one of this
# test's own keeps a program of the user's session from refusing them.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

. "$src/demo/processes.sh"
# Everything of either demo carries the home in its environment.
home_pids() {
    pids_carrying "QM_HOME=$QM_HOME"
}
cleanup() {
    local status=$?
    end_processes $(home_pids)
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    show_logs "$work"/run-demo-*.log
    exit 1
}

# Starts a demo on the home; its pid in demo_pid.
start_demo() {
    "$src/demo/run-demo" "$build" >"$work/run-demo-$1.log" 2>&1 &
    demo_pid=$!
}
# The login window, once it shows; false when the demo ended first or the
# window did not show before the deadline.
wait_for_login() {
    local id
    until past_deadline; do
        id=$(xdotool search --onlyvisible --name '^로그인$' 2>/dev/null | head -n 1 || true)
        [ -z "$id" ] || { echo "$id"; return 0; }
        alive "$demo_pid" || return 1
        sleep 0.2
    done
    return 1
}
# The login window's 종료, clicked as the customer would.
click_exit() {
    xdotool mousemove --window "$1" 174 120 click 1
}
# Returns once process $1 has ended, false when it still runs at the deadline.
wait_for_end() {
    process_ended "$1" "$(remaining)"
}

start_demo first
login=$(wait_for_login) || fail "the first demo's login window did not appear"
first=$(home_pids)
kill -KILL "$demo_pid"
killed=$SECONDS
wait "$demo_pid" 2>/dev/null || true
# What the killed demo started lives on, its login window with it; the
# customer closes that window, and its programs end.
click_exit "$login"
timeout "$(remaining)" flock "$QM_HOME/.demo-programs.lock" true \
    || fail "the first demo's programs still ran $((SECONDS - killed)) s after its login window's 종료"

start_demo second
login=$(wait_for_login) || fail "the second demo on the home did not reach its login window"
for pid in $first; do
    wait_for_end "$pid" || fail "the killed demo left this running: $(describe_pids "$pid")"
done

click_exit "$login"
wait_for_end "$demo_pid" || fail "the second demo still ran $((SECONDS - killed)) s after the first was killed"
status=0
wait "$demo_pid" || status=$?
[ "$status" -eq 0 ] || fail "the second demo ended with $status"
left=$(home_pids)
[ -z "$left" ] || fail "the second demo left this running: $(describe_pids $left)"
echo "demo_after_kill: a demo started after a killed one, and nothing of the killed one ran on"
