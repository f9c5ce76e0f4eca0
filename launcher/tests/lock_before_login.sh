#!/usr/bin/env bash
# The launcher tells a lock file it cannot count on before any window of its
# own, as the installer and the inquiry program do: the customer meets the
# message, not a login window whose sign-in would come to nothing. Here the
# lock is one others may write, held by this script.
#
#   lock_before_login.sh <source dir> <build dir>
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
launcher=$build/out/QmMain_CUST.EXE
skip() {
    echo "SKIPPED: $*"
    exit 77
}
for tool in xvfb-run xdotool flock timeout; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$launcher" ] || skip "$launcher is not built"

if [ -z "${QM_LOCK_TEST_ON_XVFB:-}" ]; then
    export QM_LOCK_TEST_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
# The launcher's windows go to this virtual display, X's, whatever a test run
# or the session left behind: offscreen, they would never show.
export QT_QPA_PLATFORM=xcb
. "$src/launcher/tests/deadline.sh"

work=$(mktemp -d)
export QM_HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
lock=$XDG_RUNTIME_DIR/qmsale-QmMain_CUST.lock
exec 9>>"$lock"
chmod 666 "$lock"
flock -n 9

launcher_pid=
cleanup() {
    [ -z "$launcher_pid" ] || kill "$launcher_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

"$launcher" 9>&- &
launcher_pid=$!
# The launcher's first window, however long its start takes (the guard only ends a hang).
first=$(timeout "$(remaining)" xdotool search --sync --onlyvisible --pid "$launcher_pid" | head -n 1) \
    || fail "the launcher showed no window"
title=$(xdotool getwindowname "$first")
[ "$title" = "경고" ] || fail "the launcher's first window is '$title', not the lock's message"
windows=$(xdotool search --onlyvisible --pid "$launcher_pid" || true)
grep -qvx "$first" <<<"$windows" && fail "another window shows beside the message"

# The message's OK, pressed until the launcher ends: Qt may make the box's
# window anew while it settles, and a key sent to the one it dropped is lost.
# shellcheck disable=SC2016
QM_PID=$launcher_pid timeout "$(remaining)" sh -c '
    while [ -d "/proc/$QM_PID" ] && ! grep -q "^State:.*Z" "/proc/$QM_PID/status" 2>/dev/null; do
        box=$(xdotool search --onlyvisible --pid "$QM_PID" --name "^경고\$" 2>/dev/null | head -n 1)
        if [ -n "$box" ]; then
            xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key Return 2>/dev/null
        fi
        sleep 0.2
    done' || true
timeout "$(remaining)" tail --pid="$launcher_pid" -f /dev/null || fail "the launcher did not end after its message"
status=0
wait "$launcher_pid" || status=$?
launcher_pid=
[ "$status" -eq 1 ] || fail "the launcher ended with $status, not 1"
echo "lock_before_login: told before any window"
