# Sourced by the end-to-end checks of the demo chain, with src and build set.
# demo_chain_on_xvfb SCRIPT ARGS... [-- TOOL...]: skips (77) when a tool or a
# program of the chain is missing, and runs SCRIPT again with ARGS on a
# virtual display of its own, where the demo runs its windows on X's platform.
# process_ended PID SECONDS: returns once the process has ended (a process not
# yet reaped has), false when it still runs after SECONDS.
# show_logs FILE...: each file that holds anything, under its name, as a
# failure shows what the programs said.
skip() {
    echo "SKIPPED: $*"
    exit 77
}

demo_chain_on_xvfb() {
    local script=$1
    shift
    local args=() tools=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    tools=(xvfb-run "$@")
    local tool program
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    for program in QMsale_cust.exe QmMain_CUST.EXE "큐엠현황(거래처)" QMOCX.OCX QMDLL_OSTA.DLL regsvr32 \
        qm_demo_db qm_sign qm_demo_setup; do
        [ -e "$build/out/$program" ] || skip "$build/out/$program is not built"
    done
    if [ -z "${QM_E2E_ON_XVFB:-}" ]; then
        export QM_E2E_ON_XVFB=1
        exec xvfb-run -a -s "-screen 0 1280x1024x24" "$script" "${args[@]}"
    fi
    # The demo runs on this virtual display, as its own --xvfb would run it:
    # its windows go to X's, whatever platform a test run or the session set.
    export QM_DEMO_ON_XVFB=1
}

show_logs() {
    local log
    for log in "$@"; do
        [ ! -s "$log" ] || { echo "--- $(basename "$log") ---"; cat "$log"; }
    done
}

process_ended() {
    python3 -c 'import os, select, sys
try:
    fd = os.pidfd_open(int(sys.argv[1]))
except ProcessLookupError:
    sys.exit(0)
sys.exit(0 if select.select([fd], [], [], float(sys.argv[2]))[0] else 1)' "$1" "$2"
}
