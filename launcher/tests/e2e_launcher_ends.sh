#!/usr/bin/env bash
# The launcher's own program, signed in on a virtual display, ends once it has
# started the inquiry program or the customer closed its windows, however its
# update went. The sign-in's work lasts beyond a moment: the disk takes its
# time to write the settings record (each fsync of the launcher is held back
# for 300 ms by strace), so the start window is already up, its first step
# queued, when the work ends.
#
#   e2e_launcher_ends.sh <source dir> <build dir> <case>
#
#   server-up        the web server answers: the update runs, the inquiry
#                    program starts (its main window shows), the launcher ends
#   server-refused   the web address is a closed loopback port: the messages
#                    are answered, the launcher ends
#   update-closed    the web server trickles the first component: its progress
#                    window shows, Esc closes it, the launcher ends
#
# The verdict is the launcher's process itself; only a hang guard of minutes
# limits the wait. Every process and file made here goes at the end.
set -euo pipefail
# A step that fails without a message of its own still says where.
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
case=$3
case $case in
    server-up | server-refused | update-closed) ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
esac

. "$src/launcher/tests/demo_chain.sh"
for tool in xvfb-run xdotool xwininfo python3 strace; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
for program in QmMain_CUST.EXE QMsale_cust.exe QMOCX.OCX QMDLL_OSTA.DLL regsvr32 qm_demo_db qm_sign qm_demo_setup; do
    [ -e "$build/out/$program" ] || skip "$build/out/$program is not built"
done
# Each fsync of the launcher, the settings record's at sign-in among them,
# takes 300 ms: a disk in no hurry. The programs it starts are traced alike.
# Tried first as the launcher will be traced: where strace cannot hold a call
# back so, the check has nothing to show.
tracing=(-f --seccomp-bpf -qq -e trace=fsync -e inject=fsync:delay_enter=300000)
strace "${tracing[@]}" -o /dev/null true 2>/dev/null || skip "strace cannot hold back a program's fsync here"

if [ -z "${QM_E2E_ON_XVFB:-}" ]; then
    export QM_E2E_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$src" "$build" "$case"
fi
# The launcher's windows go to this virtual display, X's, whatever a test run
# or the session left behind.
export QT_QPA_PLATFORM=xcb
. "$src/launcher/tests/deadline.sh"

out=$build/out
umask 077
work=$(mktemp -d "$build/launcher-ends-$case.XXXXXX")
export QM_HOME=$work/home
# The launcher and the inquiry program each run once per user, locked in the
# runtime folder; one of this test's own keeps a program of the user's session
# from refusing them.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" "$QM_HOME"/{system,program,config,registry,db} "$work/web/download"

. "$src/demo/processes.sh"
. "$src/launcher/tests/demo_sign_in.sh"

# Every program started here carries this mark, the inquiry program too,
# which the launcher leaves running on its own.
mark="QM_E2E_LAUNCHER_ENDS=$$-$(date +%s%N)"
marked_pids() {
    pids_carrying "$mark"
}
server_pid=
tracer_pid=
cleanup() {
    local pids
    pids=$(marked_pids)
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
    [ -z "$tracer_pid" ] || wait "$tracer_pid" 2>/dev/null || true
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED ($case): $*"
    show_logs "$work/launcher.log" "$work/server.log"
    exit 1
}

# What an installation leaves: the demo database with its alias, regsvr32 in
# the system folder; the web folder holds the signed components and programs.
db=$QM_HOME/db/QMDB_OSTA.db
"$out/qm_demo_db" --alias demo "$db" >/dev/null
"$out/qm_sign" keygen "$work/signing.key" >/dev/null
install -p -m 0700 "$out/regsvr32" "$QM_HOME/system/regsvr32"
for file in QMOCX.OCX QMDLL_OSTA.DLL QMsale_cust.exe; do
    cp -p "$out/$file" "$work/web/download/$file"
    "$out/qm_sign" sign "$work/signing.key" "$work/web/download/$file" >/dev/null
done
cp -p "$src/demo/web/MainBack.jpg" "$work/web/download/MainBack.jpg"

# The web server on loopback. Trickling, it sends a file other than a
# signature slowly and never its last byte, so the transfer is under way for
# as long as the launcher keeps it.
if [ "$case" = server-refused ]; then
    # A port just free: nothing listens there.
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
else
    python3 - "$work/web" "$work/port" "$case" >"$work/server.log" 2>&1 <<'EOF' &
import functools, http.server, os, sys, time
web, port_file, case = sys.argv[1:4]

class Handler(http.server.SimpleHTTPRequestHandler):
    def copyfile(self, source, outputfile):
        if case != "update-closed" or self.path.endswith(".sig"):
            return super().copyfile(source, outputfile)
        body = source.read()
        try:
            for at in range(0, len(body) - 1, 1024):
                outputfile.write(body[at:min(at + 1024, len(body) - 1)])
                outputfile.flush()
                time.sleep(0.5)
            # Held until the launcher lets go.
            self.connection.recv(1)
        except OSError:
            pass  # the launcher let go

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=web))
with open(port_file + ".new", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(port_file + ".new", port_file)
server.serve_forever()
EOF
    server_pid=$!
    until [ -s "$work/port" ]; do
        alive "$server_pid" || fail "the web server did not start"
        sleep 0.1
    done
    port=$(cat "$work/port")
fi
"$out/qm_demo_setup" --server demo --web "http://127.0.0.1:$port" \
    --verify-key "$(tr -d '[:space:]' <"$work/signing.key.pub")" \
    --db-password "$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"

# Only the launcher's end is waited for.
trace=$work/fsync.trace
env "$mark" strace "${tracing[@]}" -o "$trace" "$out/QmMain_CUST.EXE" >"$work/launcher.log" 2>&1 &
tracer_pid=$!

# The id of the first visible window of the launcher with exactly this title, if any.
launcher_window() {
    xdotool search --all --onlyvisible --pid "$launcher_pid" --name "^$1\$" 2>/dev/null | head -n 1 || true
}
# Waits, answering nothing, for a window of the launcher.
wait_for_window() {
    local id
    while :; do
        id=$(launcher_window "$1")
        [ -z "$id" ] || { echo "$id"; return 0; }
        ! past_deadline || return 1
        alive "$launcher_pid" || return 1
        sleep 0.2
    done
}

# strace's child running the launcher; a child of its own that strace may
# start first to try its filter is not it.
launcher_pid=
until [ -n "$launcher_pid" ]; do
    alive "$tracer_pid" || fail "the launcher did not start under strace"
    for pid in $(cat "/proc/$tracer_pid/task/$tracer_pid/children" 2>/dev/null || true); do
        [ "$(basename "$(readlink "/proc/$pid/exe" 2>/dev/null)")" != QmMain_CUST.EXE ] || launcher_pid=$pid
    done
    [ -n "$launcher_pid" ] || sleep 0.1
done

# The first demo login signs in.
login=$(wait_for_window '로그인') || fail "the login window did not appear"
type_first_demo_login "$db" "$login" || fail "no demo login in $db"
xdotool key Return
signed_in=$SECONDS

# Until the launcher ends: its messages are answered as the customer would,
# and in update-closed its progress window, once up, is closed with Esc. A
# window still up at the next look is given its key again.
update_title="Torvane 자동 업데이트 프로그램"
answered=()
said=
closed=0
while alive "$launcher_pid"; do
    if past_deadline; then
        titles=$(for id in $(xdotool search --onlyvisible --pid "$launcher_pid" 2>/dev/null || true); do
            printf " '%s'" "$(xdotool getwindowname "$id" 2>/dev/null || true)"
        done)
        fail "the launcher (pid $launcher_pid, $(readlink "/proc/$launcher_pid/exe" || true)) still runs" \
            "$((SECONDS - signed_in)) s after sign-in, with${titles:- no} window(s) shown; messages answered:${said:- none}"
    fi
    for title in '에러' '경고'; do
        id=$(launcher_window "$title")
        if [ -n "$id" ]; then
            [[ " ${answered[*]} " == *" $id "* ]] || { answered+=("$id"); said+=" '$title'"; }
            xdotool key --window "$id" Return 2>/dev/null || true
        fi
    done
    if [ "$case" = update-closed ]; then
        id=$(launcher_window "$update_title")
        if [ -n "$id" ]; then
            xdotool key --window "$id" Escape 2>/dev/null || true
            closed=1
        fi
    fi
    sleep 0.2
done
ended=$((SECONDS - signed_in))
# Without a call of the launcher's held back, its sign-in did not outlast a
# moment, and its end shows nothing of what this check is for. Its settings
# are written on its main thread, whose lines strace marks with its pid; a
# call another call broke into ends on a line of its own, "<... fsync resumed>".
delayed=$(grep -c "^ *$launcher_pid .*fsync.*(DELAYED)\$" "$trace" || true)
[ "$delayed" -gt 0 ] || fail "no fsync of the launcher was held back (strace's trace: $(wc -l <"$trace") lines);" \
    "its sign-in did not outlast a moment, and its end proves nothing"

case $case in
    server-up)
        # It ended having started the inquiry program, whose main window shows.
        program=
        while [ -z "$program" ]; do
            for id in $(xdotool search --onlyvisible --name '^입출고 관리' 2>/dev/null || true); do
                pid=$(xdotool getwindowpid "$id" 2>/dev/null || true)
                [ -z "$pid" ] || [ "$(basename "$(readlink "/proc/$pid/exe")")" != QMsale_cust.exe ] || program=$pid
            done
            [ -n "$program" ] || ! past_deadline \
                || fail "the launcher ended but the inquiry program's main window did not show"
            [ -n "$program" ] || sleep 0.2
        done
        ;;
    update-closed)
        [ "$closed" = 1 ] || fail "the launcher ended before its progress window showed"
        ;;
esac
echo "PASSED ($case): the launcher ended $ended s after sign-in, $delayed of its fsyncs held back;" \
    "messages answered:${said:- none}"
