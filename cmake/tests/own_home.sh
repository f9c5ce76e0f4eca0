#!/usr/bin/env bash
# Nothing a test writes reaches the home the run was given. Given an empty
# folder as HOME, as a developer's shell gives their own, a test program (whose
# cases write under their home) and a check run through cmake/test_home.sh
# (which writes under its home) leave that folder empty.
#
#   own_home.sh <source dir> <test program>
set -euo pipefail
src=$1
program=$2
given=$(mktemp -d "${TMPDIR:-/tmp}/qm-given-home.XXXXXX")
trap 'rm -rf "$given"' EXIT

as_given() {
    env -u QM_TEST_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u QM_HOME \
        HOME="$given" "$@"
}
status=0
as_given "$program" || { echo "FAILED: $program failed in the given home"; status=1; }
as_given "$src/cmake/test_home.sh" sh -c 'mkdir -p "$HOME/.local/share/qmsale/program"' \
    || { echo "FAILED: a check through cmake/test_home.sh failed"; status=1; }
left=$(cd "$given" && find . -mindepth 1)
if [ -n "$left" ]; then
    echo "FAILED: the tests wrote into the home they were given:"
    echo "$left"
    status=1
fi
[ "$status" != 0 ] || echo "own_home: the given home was left as it was"
exit "$status"
