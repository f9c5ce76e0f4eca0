# Sourced by the end-to-end checks, each registered with ctest's timeout of
# 600 s. Every wait of a check gives up at one point, 540 s after this file
# was sourced, when what it waits for never comes: within ctest's timeout,
# so that the check says what hung rather than being killed without a word.
#
# remaining: the seconds left until that point, at least one, as a timeout
# for a tool's wait (a timeout of 0 would be none).
# past_deadline: whether that point has come.
deadline=$((SECONDS + 540))

remaining() {
    echo $((deadline > SECONDS ? deadline - SECONDS : 1))
}

past_deadline() {
    [ "$SECONDS" -ge "$deadline" ]
}
