# Finds the processes of a demo by an entry of their environment; sourced by
# demo/run-demo and by the checks that drive a demo.
#
# The demo's programs start one another detached, each in a session of its
# own, so neither a process group nor parenthood reaches them all; what they
# all inherit is their environment.

# pids_carrying ENTRY: the pids of this user's processes whose environment
# holds ENTRY ("NAME=value") exactly, one a line, the calling shell left out.
pids_carrying() {
    local entry=$1 environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$$" ] || continue
        [ -O "$environ" ] || continue
        tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "$entry" && echo "$pid"
    done
    return 0
}
