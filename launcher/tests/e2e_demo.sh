#!/usr/bin/env bash
# The demo chain on a virtual display, from a fresh home: demo/run-demo reaches
# the login window; a demo login typed into it reaches the inquiry program's
# main window, which is then used for a minute (a screen opened, each query's
# rows shown in its list) while neither the demo nor the program may end;
# then 종료 ends the program, and the demo ends with it.
# Screenshots go to <build dir>/look; every process started here ends here,
# and what the test made besides goes with it.
#
# Nothing here is decided by how fast the machine is: each step waits for what
# it looks for (a window, a process's end, rows in the list), given up only
# after minutes, when the chain hangs.
#
#   e2e_demo.sh <source dir> <build dir>
#
# QM_E2E_USE_SECONDS, when set, is how long the program is used instead of a
# minute, for a check of the chain's start.
set -euo pipefail
# A step that fails without a message of its own still says where.
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)

. "$src/launcher/tests/demo_chain.sh"
demo_chain_on_xvfb "$0" "$src" "$build" -- xdotool xwininfo import compare setsid python3

# How long a step waits for what it looks for before the chain counts as hung.
guard=180

work=$build/launcher-e2e
rm -rf "$work"
mkdir -p "$work"
export QM_HOME=$work/home
# The inquiry program runs once per user, locked in the runtime folder; one
# of this test's own keeps a program of the user's session from refusing it.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
shots=$build/look
mkdir -p "$shots"
log=$work/run-demo.log

# A desktop session's environment can be long, and the demo's programs carry
# it; the demo must still know its programs by it. This one is longer than a
# pipe holds, in two entries as one may hold no more than 128 KiB.
session=$(printf '%*s' 100000 '' | tr ' ' x)
export QM_E2E_SESSION=$session QM_E2E_SESSION_MORE=$session

"$src/demo/run-demo" "$build" >"$log" 2>&1 &
demo_pid=$!

# What is left of the demo carries this test's home in its environment.
. "$src/demo/processes.sh"
home_pids() {
    pids_carrying "QM_HOME=$QM_HOME"
}
cleanup() {
    local pids status=$?
    kill -TERM "$demo_pid" 2>/dev/null || true
    # The demo waits for the program it started before its own trap runs:
    # a program stopped at a message of its own would hold it for ever.
    pids=$(home_pids)
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
    wait "$demo_pid" 2>/dev/null || true
    pids=$(home_pids)
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    import -window root "$shots/e2e_failure.png" 2>/dev/null || true
    echo "--- run-demo output ---"
    cat "$log"
    exit 1
}

# The id of the visible window with exactly this title, once it shows.
wait_for_window() {
    local until=$((SECONDS + guard)) ids
    while [ "$SECONDS" -lt "$until" ]; do
        if ids=$(timeout $((until - SECONDS)) xdotool search --sync --onlyvisible --name "^${1}\$" 2>/dev/null); then
            echo "${ids%%$'\n'*}"
            return 0
        fi
        # A window that went while the search read it ends the search with an
        # error; the search starts again.
        sleep 0.2
    done
    return 1
}
# Returns once process $1 has ended, false when it still runs after the hang guard.
wait_for_end() {
    process_ended "$1" "$guard"
}

# The first demo login, read from the database the demo made, signs in.
. "$src/launcher/tests/demo_sign_in.sh"
db=$QM_HOME/db/QMDB_OSTA.db
login=$(wait_for_window '로그인') || fail "the login window did not appear"
import -window root "$shots/e2e_1_login.png"
type_first_demo_login "$db" "$login" || fail "no demo login in $db"
user=$signed_in_as
import -window root "$shots/e2e_2_typed.png"
xdotool key Return

main=$(wait_for_window '입출고 관리') || fail "the main window '입출고 관리' did not appear after signing in as $user"
signed_in=$SECONDS
program_pid=$(xdotool getwindowpid "$main" 2>/dev/null) || fail "the main window names no process"
[ "$(basename "$(readlink "/proc/$program_pid/exe")")" = QMsale_cust.exe ] \
    || fail "the main window belongs to $(readlink "/proc/$program_pid/exe"), not to the inquiry program"
sleep 1
import -window root "$shots/e2e_3_main.png"

# Fails as soon as a program of the chain has ended: the demo (whose end
# stops every program it started) or the inquiry program with its window.
still_running() {
    alive "$demo_pid" || fail "the demo ended $((SECONDS - signed_in)) s after sign-in"
    alive "$program_pid" || fail "the inquiry program ended $((SECONDS - signed_in)) s after sign-in"
    [[ $(xwininfo -id "$main" 2>/dev/null) == *"Map State: IsViewable"* ]] \
        || fail "the main window went $((SECONDS - signed_in)) s after sign-in"
}
# Watches the chain for $1 seconds.
watch_for() {
    local until=$((SECONDS + $1))
    while [ "$SECONDS" -lt "$until" ]; do
        still_running
        sleep 1
    done
    still_running
}
# Whether a window of the program shows beside the main one: a menu, a message.
beside_main() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null || true); do
        [ "$id" = "$main" ] || return 0
    done
    return 1
}
# The list of the screen, as raw pixels: what the customer sees of a query's
# result (the conditions above it hold a blinking caret, the status bar a clock).
list_picture() {
    import -window "$main" -crop 1130x760+12+216 +repage -depth 8 "rgb:$1"
}
# Waits, while the chain lives, for the list to change from the picture in
# file $1, which then holds the new one; $2 says what should have changed it.
# A row marked or not is no change: rows shown or gone are.
wait_for_list_change() {
    local picture=$1 what=$2 until=$((SECONDS + guard)) now=$work/list-now.rgb apart
    while :; do
        list_picture "$now"
        apart=$(compare -metric AE -size 1130x760 -depth 8 "rgb:$picture" "rgb:$now" null: 2>&1 || true)
        [ "$(printf '%.0f' "$apart")" -lt 2000 ] || break
        [ "$SECONDS" -lt "$until" ] || fail "$what left the list as it was for $guard s"
        still_running
        sleep 0.2
    done
    mv "$now" "$picture"
}
# A query as the customer makes one: the period from 2000/01/01 typed (today
# would depend on the hour the demo data were made), F2, and its rows in the
# list. After the first, F3 empties the list beforehand and sets the period
# back, so that each query shows in the list anew.
list=$work/list.rgb
queries=0
query() {
    xdotool windowfocus "$main" 2>/dev/null || true
    if [ "$queries" -gt 0 ]; then
        xdotool key F3
        wait_for_list_change "$list" "F3 after query $queries"
    fi
    xdotool mousemove --window "$main" 120 98 click 1
    xdotool key ctrl+a
    xdotool type --delay 40 20000101
    xdotool key F2
    queries=$((queries + 1))
    wait_for_list_change "$list" "F2 of query $queries"
    if beside_main; then
        fail "F2 of query $queries brought up a window of its own"
    fi
}

# The first menu's first item (the yarn receipt list) opened from the menu
# bar, once the menu shows.
xdotool mousemove --window "$main" 47 8 click 1
shown=$((SECONDS + guard))
until beside_main; do
    [ "$SECONDS" -lt "$shown" ] || fail "the menu did not show when clicked"
    still_running
    sleep 0.2
done
xdotool key Down Return
# A screen shown whole puts its name into the main window's title.
opened=$((SECONDS + guard))
until [[ $(xdotool getwindowname "$main" 2>/dev/null) == "입출고 관리 - ["*"]" ]]; do
    [ "$SECONDS" -lt "$opened" ] || fail "no screen opened from the menu"
    watch_for 1
done
# Queries on the demo data, again every quarter of a minute until a minute
# (or the time of use asked for) has passed since sign-in.
use_seconds=${QM_E2E_USE_SECONDS:-60}
list_picture "$list"
query
import -window root "$shots/e2e_4_query.png"
while [ $((SECONDS - signed_in)) -lt "$use_seconds" ]; do
    watch_for 15
    query
done
watch_for 5
used=$((SECONDS - signed_in))

# 종료 on the menu bar ends the program, and the demo ends with it, even
# where something its programs started from elsewhere lives on (as a message
# bus a library launched for the display would): one carrying the demo's
# mark is started here, detached as a daemon is, and ends with the demo.
read_environment "$program_pid" || fail "the inquiry program's environment cannot be read"
mark=
for item in "${items[@]}"; do
    [[ $item != QM_DEMO_RUN=* ]] || mark=$item
done
[ -n "$mark" ] || fail "the inquiry program carries no mark of the demo"
stray=$(start_detached "$mark" -- sleep 600)
xdotool mousemove --window "$main" 205 8 click 1
wait_for_end "$program_pid" || fail "the inquiry program still ran $guard s after 종료"
program_ended=$SECONDS
# The demo knows its last program's end as it comes, and names what is left
# when it would not end.
wait_for_end "$demo_pid" || fail "the demo still ran $guard s after its last program had ended;" \
    "what carries its mark: $(describe_pids $(pids_carrying "$mark"))"
demo_ended=$((SECONDS - program_ended))
left=$(pids_carrying "$mark")
[ -z "$left" ] || fail "what carries the demo's mark outlived the demo: $(describe_pids $left)"
grep -qxF "run-demo: ending $stray: sleep 600" "$log" || fail "the demo did not name the stray $stray it ended"
echo "signed in as $user; $queries queries shown in $used s of use; the program ended on 종료," \
    "the demo $demo_ended s after it; screenshots in $shots"
