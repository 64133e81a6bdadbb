# Sourced by the planted checks of the floors: judge CASE NAME COMMAND... runs a check of the floors (NAME, such as
# "floor") on a planted CASE, into $work/report, and sets status to 1 where its verdict is not the one wanted: a pass
# where $expected is empty, and otherwise a failure whose report holds the line $expected.
judge() {
    local planted=$1 check=$2
    shift 2
    if "$@" >"$work/report" 2>&1; then
        [[ -z $expected ]] || {
            echo "The $check check passed in spite of $planted, which it should report: $expected"
            status=1
        }
    elif [[ -z $expected ]]; then
        echo "The $check check failed on $planted, which keeps to the floors:"
        cat "$work/report"
        status=1
    elif ! grep -qxF "$expected" "$work/report"; then
        echo "Not reported for $planted: $expected"
        cat "$work/report"
        status=1
    fi
}
