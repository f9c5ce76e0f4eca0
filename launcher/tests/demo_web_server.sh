#!/usr/bin/env bash
# The web server of a demo whose run-demo was killed outright serves the
# program it left, and ends once that program has ended, without holding the
# one-demo lock meanwhile: a later demo on the home starts as soon as the
# killed one's programs have ended, whether or not the server has had its turn
# to end. The programs of the build are stand-ins here; the server is
# run-demo's own, on a Python that waits for a process's end as this one does,
# or that cannot (too old to have os.pidfd_open, or on a kernel without it).
# A program that drops a download once it has what it needs (a reset, a broken
# pipe) is ordinary: the server's log tells it in one line, without a traceback.
#
#   demo_web_server.sh <source dir> <case>
#
#   pidfd             os.pidfd_open as this Python has it
#   pidfd-missing     os.pidfd_open does not exist
#   pidfd-refused     os.pidfd_open fails as on a kernel without it (ENOSYS)
#   dropped           a download reset while the server sends it, on a demo left to end
set -euo pipefail
# A step that fails without a message of its own still says where.
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR

src=$(cd "$1" && pwd)
case=$2
case $case in
    pidfd | pidfd-missing | pidfd-refused | dropped) ;;
    *) echo "unknown case $case" >&2; exit 2 ;;
esac

. "$src/launcher/tests/deadline.sh"
. "$src/launcher/tests/demo_chain.sh"
. "$src/demo/processes.sh"
for tool in flock python3 timeout; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(cd "$(mktemp -d)" && pwd -P)
home=$work/home
demo_pid=
server_pid=
cleanup() {
    local status=$?
    # A stopped server would hold its TERM until it went on.
    [ -z "$server_pid" ] || kill -CONT "$server_pid" 2>/dev/null || true
    end_processes $(pids_carrying "QM_HOME=$home")
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAILED ($case): $*"
    show_logs "$work/run-demo.log" "$home/web-server.log"
    exit 1
}

# A build whose programs stand in for the demo's: the installer says it runs,
# and runs until it is ended; the others do what run-demo needs of them.
out=$work/build/out
mkdir -p "$out"
stand_in() {
    printf '#!/bin/sh\n%s\n' "$2" >"$out/$1"
    chmod +x "$out/$1"
}
stand_in "큐엠현황(거래처)" 'echo $$ >"$QM_TEST_STARTED.new" && mv "$QM_TEST_STARTED.new" "$QM_TEST_STARTED"
exec sleep infinity'
stand_in qm_sign '[ "$1" != keygen ] || echo demo-key >"$2.pub"'
for program in QmMain_CUST.EXE qm_demo_db qm_demo_setup regsvr32; do
    stand_in "$program" :
done
for file in QMsale_cust.exe QMOCX.OCX QMDLL_OSTA.DLL QMdown; do
    : >"$out/$file"
done
# A program too large for the sockets' buffers to take whole: the server is
# still sending it when the download is dropped. A file of holes, read as zeros.
read -r _ _ send_most </proc/sys/net/ipv4/tcp_wmem
read -r _ _ receive_most </proc/sys/net/ipv4/tcp_rmem
truncate -s $((2 * (send_most + receive_most) + 1048576)) "$out/QMsale_cust.exe"

# The Python the server runs on, through a sitecustomize of its own.
python_path=
if [ "$case" = pidfd-missing ] || [ "$case" = pidfd-refused ]; then
    python_path=$work/python
    mkdir "$python_path"
    cat >"$python_path/sitecustomize.py" <<'PYTHON'
import errno, os

if os.environ["QM_TEST_CASE"] == "pidfd-missing":
    del os.pidfd_open
else:
    def pidfd_open(pid, flags=0):
        raise OSError(errno.ENOSYS, os.strerror(errno.ENOSYS))

    os.pidfd_open = pidfd_open
PYTHON
fi

started=$work/installer.pid
QM_HOME=$home DISPLAY=:stand-in QM_TEST_STARTED=$started QM_TEST_CASE=$case PYTHONPATH=$python_path \
    env -u QM_DEMO_ON_XVFB "$src/demo/run-demo" "$work/build" >"$work/run-demo.log" 2>&1 &
demo_pid=$!
until [ -s "$started" ]; do
    alive "$demo_pid" || fail "run-demo ended before its program started"
    ! past_deadline || fail "the demo's program did not start"
    sleep 0.1
done
installer_pid=$(cat "$started")
# The server is the child of run-demo that is given the programs' lock.
for pid in $(cat "/proc/$demo_pid/task/$demo_pid/children"); do
    [[ "$(describe_pids "$pid")" != *" $home/.demo-programs.lock" ]] || server_pid=$pid
done
[ -n "$server_pid" ] || fail "run-demo runs no web server while its program runs"
port=$(cat "$home/demo-web-port")

# Whether the web server hands out a file of the demo's web folder.
serves() {
    timeout "$(remaining)" python3 -c 'import sys, urllib.request
sys.exit(urllib.request.urlopen(sys.argv[1]).status != 200)' "http://127.0.0.1:$port/download/MainBack.jpg" 2>/dev/null
}
serves || fail "the web server does not serve the running demo"

if [ "$case" = dropped ]; then
    log=$home/web-server.log
    # Reset once the answer has begun, with most of the program unsent.
    timeout "$(remaining)" python3 -c 'import socket, struct, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
s.connect(("127.0.0.1", int(sys.argv[1])))
s.sendall(b"GET /download/QMsale_cust.exe HTTP/1.0\r\n\r\n")
head = b""
while b"\r\n\r\n" not in head:
    part = s.recv(4096)
    if not part:
        sys.exit(f"the server ended its answer after {head!r}")
    head += part
if head.split(b" ")[1] != b"200":
    sys.exit(f"the server answered {head!r}")
s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
s.close()' "$port" || fail "the download could not be begun and dropped"
    # The server has taken the drop once it has told it, in a line or a traceback.
    until grep -Eq '"GET /download/QMsale_cust.exe HTTP/1.0" cut short|^(ConnectionResetError|BrokenPipeError)' "$log"; do
        ! past_deadline || fail "the web server told nothing of the dropped download"
        sleep 0.1
    done
    ! grep -q Traceback "$log" || fail "the web server logged a traceback for a dropped download"
    [ "$(grep -c 'cut short' "$log")" = 1 ] || fail "the web server told the dropped download more than once"
    serves || fail "the web server no longer serves after a dropped download"
    kill "$installer_pid"
    process_ended "$demo_pid" "$(remaining)" || fail "the demo did not end with its program"
    echo "demo_web_server ($case): the web server told a dropped download in one line"
    exit 0
fi

# Killed and reaped without bash's word on it.
{
    kill -KILL "$demo_pid"
    wait "$demo_pid"
} 2>/dev/null || true
serves || fail "the web server stopped serving when run-demo was killed, while its program ran on"

# The server has not yet had its turn when the program ends: stopped until
# the one-demo lock has been looked at. Stopped before the program ends: one
# that ran on after the stop was sent could take the programs' lock first,
# and hold it while stopped.
stopped() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat%% *}" = T ]
}
kill -STOP "$server_pid"
until stopped "$server_pid"; do
    ! past_deadline || fail "the web server did not stop: $(describe_pids "$server_pid")"
    sleep 0.1
done
kill "$installer_pid"
timeout "$(remaining)" flock "$home/.demo-programs.lock" true || fail "the demo's program did not end"
flock -n "$home/.demo.lock" true \
    || fail "the one-demo lock was held once the killed demo's programs had ended: $(describe_pids "$server_pid")"
kill -CONT "$server_pid"
process_ended "$server_pid" "$(remaining)" || fail "the web server still ran after the killed demo's program had ended"

# A Python that cannot wait for a process's end says how the server waits instead.
if [ "$case" = pidfd ]; then
    ! grep -q pidfd_open "$home/web-server.log" || fail "the web server told of another wait, on a Python that has os.pidfd_open"
else
    grep -q "^web server: cannot wait for run-demo's end (os.pidfd_open: .*); looking for it every second instead\$" \
        "$home/web-server.log" \
        || fail "the web server did not tell that it looks for run-demo's end by itself"
fi
echo "demo_web_server ($case): the killed demo's web server served its program, and ended with it"
