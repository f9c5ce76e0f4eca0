# Knows the processes of a demo; sourced by demo/run-demo and by the checks
# that drive a demo.
#
# The demo's programs start one another detached, each in a session of its
# own, so neither a process group nor parenthood reaches them all. What they
# all inherit is an open file that holds a lock, and their environment. The
# lock tells when the last of them has ended, as an event the kernel gives
# once its last holder is gone: a look at every process of the machine would
# take longer the more it runs, and could miss a program in the middle of
# starting its successor. The environment names what is left to end.

# run_as_demo LOCK MARK COMMAND...: runs COMMAND as the first program of a
# demo, with MARK ("NAME=value") in its environment and holding the lock of
# the file LOCK on a descriptor that all it starts inherits; false without
# running it when the lock is held already.
run_as_demo() {
    local lock=$1 mark=$2
    shift 2
    flock -n "$lock" env "$mark" "$@"
}

# wait_for_programs LOCK: returns once no program of the demo holds LOCK.
wait_for_programs() {
    flock "$1" true
}

# programs_running LOCK: whether a program of the demo holds LOCK still.
programs_running() {
    ! flock -n "$1" true
}

# pids_carrying ENTRY: the pids of this user's processes whose environment
# holds ENTRY ("NAME=value") exactly, one a line, the calling shell left out.
# One look at each process: what starts meanwhile is not seen, so this names
# what is left once the programs that start others have ended.
pids_carrying() {
    local entry=$1 environ pid item
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
        [ -O "$environ" ] || continue
        read_environment "$pid" || continue
        for item in "${items[@]}"; do
            if [ "$item" = "$entry" ]; then
                echo "$pid"
                break
            fi
        done
    done
    return 0
}

# read_environment PID: the entries of PID's environment into the array items;
# false when it cannot be read (the process has ended or is not ours).
read_environment() {
    # Read whole before it is matched: a reader that stops at its first match
    # (grep -q behind a pipe) lets the writer of a long environment die of the
    # closed pipe, and the program goes unseen.
    items=()
    { mapfile -d '' -t items <"/proc/$1/environ"; } 2>/dev/null
}

# start_detached ENTRY... -- COMMAND...: starts COMMAND detached, as a daemon
# is, with each ENTRY ("NAME=value") in its environment, and says its pid once
# it carries them: a look taken while it was still being started could miss it.
start_detached() {
    local -a entries=()
    while [ "$1" != -- ]; do
        entries+=("$1")
        shift
    done
    shift
    setsid -f env "${entries[@]}" sh -c 'echo $$; exec "$@" >/dev/null' sh "$@" </dev/null 2>/dev/null
}

# alive PID: whether PID runs; one that has ended but is not yet reaped does
# not, though it still answers kill -0.
alive() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# end_processes PID...: ends each process and returns once all have ended, so
# that what comes after sees them gone; one that outlives TERM for a few
# seconds is killed.
end_processes() {
    local pid tries=0
    local -a left
    [ $# -eq 0 ] || kill "$@" 2>/dev/null || true
    while :; do
        left=()
        for pid in "$@"; do
            ! alive "$pid" || left+=("$pid")
        done
        [ ${#left[@]} -gt 0 ] || return 0
        [ $((tries += 1)) -ne 50 ] || kill -KILL "${left[@]}" 2>/dev/null || true
        sleep 0.1
    done
}

# describe_pids PID...: each process that still runs, as "pid: command line".
describe_pids() {
    local pid arguments
    for pid in "$@"; do
        arguments=()
        { mapfile -d '' -t arguments <"/proc/$pid/cmdline"; } 2>/dev/null || continue
        echo "$pid: ${arguments[*]}"
    done
}

# end_carrying WHO ENTRY: ends each process whose environment holds ENTRY, as
# end_processes does, first naming each on stderr ("WHO: ending pid: command
# line"): what is ended without the customer's asking is told.
end_carrying() {
    local who=$1 line
    local -a pids
    mapfile -t pids < <(pids_carrying "$2")
    while IFS= read -r line; do
        echo "$who: ending $line" >&2
    done < <(describe_pids "${pids[@]}")
    end_processes "${pids[@]}"
}
