#!/usr/bin/env bash
# The demo chain of e2e_demo.sh from a copy of the build whose files its group
# may write, as a build under umask 002 leaves them: the demo puts what it
# installs in place as the user's alone, whatever the build's modes, and its
# programs start. The copy's use of the program is short: what is checked
# here is the start. The copy is as large as the build's programs, and goes
# when the check ends; its screenshots go to <build dir>/look/group-writable.
#
#   e2e_demo_group_writable.sh <source dir> <build dir>
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
[ -d "$build/out" ] || { echo "SKIPPED: $build/out is not built"; exit 77; }

umask 002
copy=$(mktemp -d "$build/group-writable-build.XXXXXX")
trap 'rm -rf "$copy"' EXIT
cp -a "$build/out" "$copy/out"
chmod -R g+w "$copy"
export QM_E2E_USE_SECONDS=0
status=0
"$src/launcher/tests/e2e_demo.sh" "$src" "$copy" || status=$?
# The pictures stay, a failure's among them.
if [ -d "$copy/look" ]; then
    mkdir -p "$build/look/group-writable"
    cp -p "$copy/look/"* "$build/look/group-writable/" 2>/dev/null || true
fi
exit "$status"
