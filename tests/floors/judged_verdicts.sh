#!/usr/bin/env bash
# The planted checks of the floors trust judge.bash to tell a right verdict from a wrong one: a judge that let every
# verdict through would leave both of them passing while they check nothing. Each row is a check's exit, what it
# prints, the line wanted ("" for a pass) and whether the judge must find the verdict wrong.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/judge.bash"
failures=0
while IFS='|' read -r exit printed wanted wrong; do
    expected=$wanted status=0
    judge "a planted case" floor bash -c "echo '$printed'; exit $exit" >/dev/null
    if [[ $status != "$wrong" ]]; then
        echo "A check that exits $exit printing '$printed', where '$wanted' is wanted, was judged $( ((status)) && echo wrong || echo right)"
        failures=1
    fi
done <<'ROWS'
0|all well||0
1|a break||1
0|all well|a break|1
1|a break|a break|0
1|another break|a break|1
1|a break and more|a break|1
ROWS
exit $failures
