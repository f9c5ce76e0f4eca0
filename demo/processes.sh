# Finds the processes of a demo by an entry of their environment; sourced by
# demo/run-demo and by the checks that drive a demo.
#
# The demo's programs start one another detached, each in a session of its
# own, so neither a process group nor parenthood reaches them all; what they
# all inherit is their environment.

# pids_carrying ENTRY [FOLDER]: the pids of this user's processes whose
# environment holds ENTRY ("NAME=value") exactly, one a line, the calling shell
# left out; with FOLDER, only those whose program lies in it. What a program
# starts from elsewhere (a helper a library launches, a message bus) carries
# its environment too, but is no program of the demo and may outlive it.
pids_carrying() {
    local entry=$1 folder=${2:-} environ pid item
    local -a fresh items found=()
    local -A seen=()
    # A program may start its successor and end while the list is being read;
    # the successor is not in the list taken before, so the processes that
    # appeared meanwhile are read too, until a round brings none.
    while :; do
        fresh=()
        for environ in /proc/[0-9]*/environ; do
            pid=${environ#/proc/}
            pid=${pid%/environ}
            [ -z "${seen[$pid]:-}" ] || continue
            seen[$pid]=1
            fresh+=("$pid")
        done
        [ ${#fresh[@]} -gt 0 ] || break
        for pid in "${fresh[@]}"; do
            [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
            [ -O "/proc/$pid/environ" ] || continue
            read_environment "$pid" || continue
            for item in "${items[@]}"; do
                if [ "$item" = "$entry" ]; then
                    found+=("$pid")
                    break
                fi
            done
        done
    done
    # Where a program lies is read once the scan is done: reading it starts a
    # process, which a round would take for one more that appeared.
    for pid in "${found[@]}"; do
        if [ -z "$folder" ] || lies_in "$pid" "$folder"; then
            echo "$pid"
        fi
    done
    return 0
}

# read_environment PID: the entries of PID's environment into the array items;
# false when it cannot be read (the process has ended or is not ours).
read_environment() {
    local environ=/proc/$1/environ tries=0
    while :; do
        # Read whole before it is matched: a reader that stops at its first
        # match (grep -q behind a pipe) lets the writer of a long environment
        # die of the closed pipe, and the program goes unseen.
        items=()
        { mapfile -d '' -t items <"$environ"; } 2>/dev/null || return 1
        # A program in the middle of starting shows no environment for a
        # moment, on a loaded machine for a tenth of a second and more; one
        # that truly has none costs this wait.
        [ ${#items[@]} -eq 0 ] && [ -e "/proc/$1/exe" ] && [ $((tries += 1)) -le 40 ] || return 0
        sleep 0.05
    done
}

# lies_in PID FOLDER: whether PID's program lies in FOLDER (a full path
# without links). One that has ended since it was found counts: it may have
# been a program that handed over to one the next scan finds.
lies_in() {
    local program
    # A program replaced while it runs reads "<path> (deleted)": still the same place.
    program=$(readlink "/proc/$1/exe" 2>/dev/null) || return 0
    [[ $program == "$2"/* ]]
}
