#!/usr/bin/env bash
# The demo chain on a virtual display: demo/run-demo reaches the login window;
# a demo login typed into it reaches the inquiry program's main window.
# Screenshots go to <build dir>/look; every process started here ends here.
#
#   e2e_demo.sh <source dir> <build dir>
set -euo pipefail
# A step that fails without a message of its own still says where.
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 77
}
for tool in xvfb-run xdotool import python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
for program in QMsale_cust.exe QmMain_CUST.EXE "큐엠현황(거래처)" QMOCX.OCX QMDLL_OSTA.DLL regsvr32 \
    qm_demo_db qm_sign qm_demo_setup; do
    [ -e "$build/out/$program" ] || skip "$build/out/$program is not built"
done

if [ -z "${QM_E2E_ON_XVFB:-}" ]; then
    export QM_E2E_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$src" "$build"
fi

work=$build/launcher-e2e
rm -rf "$work"
mkdir -p "$work"
export QM_HOME=$work/home
shots=$build/look
mkdir -p "$shots"
log=$work/run-demo.log

"$src/demo/run-demo" "$build" >"$log" 2>&1 &
demo_pid=$!

# What is left of the demo carries this test's home in its environment.
. "$src/demo/processes.sh"
home_pids() {
    pids_carrying "QM_HOME=$QM_HOME"
}
cleanup() {
    kill -TERM "$demo_pid" 2>/dev/null || true
    wait "$demo_pid" 2>/dev/null || true
    local pids
    pids=$(home_pids)
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    import -window root "$shots/e2e_failure.png" 2>/dev/null || true
    echo "--- run-demo output ---"
    cat "$log"
    exit 1
}

# The id of the visible window with exactly this title, waiting up to $2 seconds.
wait_for_window() {
    local title=$1 tries=$(($2 * 5)) id
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# The first demo login, read from the database the demo made; its password is
# typed in lower case, as sign-in upper-cases what is typed.
db=$QM_HOME/db/QMDB_OSTA.db
login=$(wait_for_window '로그인' 90) || fail "the login window did not appear"
read -r user password < <(python3 -c '
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT cust_id, cust_pw FROM TCFUSER_CUST ORDER BY cust_id").fetchone()
print(row[0].strip(), row[1].strip().lower())' "$db") || fail "no demo login in $db"
import -window root "$shots/e2e_1_login.png"

# Click into the id box (1560, 315 twips), type, Enter moves on to the password, Enter signs in.
xdotool mousemove --window "$login" 168 32 click 1
xdotool windowfocus "$login" 2>/dev/null || true
xdotool type --delay 40 "$user"
xdotool key Return
xdotool type --delay 40 "$password"
import -window root "$shots/e2e_2_typed.png"
xdotool key Return

wait_for_window '입출고 관리' 120 >/dev/null || fail "the main window '입출고 관리' did not appear after signing in as $user"
sleep 1
import -window root "$shots/e2e_3_main.png"

# For the record of the look, never a reason to fail: the first menu's first
# item (the yarn receipt list) opened from the menu bar, and F2 running its
# query on the demo data.
record_query() {
    local main
    main=$(wait_for_window '입출고 관리' 5)
    xdotool mousemove --window "$main" 47 8 click 1
    sleep 0.5
    xdotool key Down Return
    sleep 1.5
    xdotool key F2
    sleep 2
    import -window root "$shots/e2e_4_query.png"
}
record_query || echo "note: the query screenshot could not be taken"
echo "signed in as $user; main window found; screenshots in $shots"
