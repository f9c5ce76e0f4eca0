#!/usr/bin/env bash
# Runs a check of CTest's that is no test program (a script, a configure) in a
# home of its own: HOME is a new empty folder, removed after, and the folders
# that would lead past it (the XDG ones, a QM_HOME of the user's) are unset,
# so that nothing the check or a program it starts writes reaches the user's
# home. A test program linked with cmake/test_env.cpp started under it keeps
# this home. The exit status is the check's.
#
#   cmake/test_home.sh <command> [<argument>…]
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/qm-test-home.XXXXXX") || exit 1
export HOME=$home QM_TEST_HOME=$home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME QM_HOME
"$@"
status=$?
rm -rf "$home"
exit "$status"
