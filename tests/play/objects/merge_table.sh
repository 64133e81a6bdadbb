# What a merge of so many objects gives: outputs, and inputs left over. The output is the last of its
# chain, so that no chain reaction follows.
set -eu
table="2 0 2
3 1 0
4 1 1
5 2 0
6 2 1
7 2 2
8 3 0
9 3 1
10 4 0
11 4 1
12 4 2
13 5 0"

{
    printf '%s\n' skip-tutorial unfog heal 'wait 10'
    while read -r inputs outputs leftovers; do
        echo clear
        for ((i = 0; i < inputs - 1; ++i)); do echo "put Key_3 $((6 + i % 4)) $((28 + i / 4))"; done
        # The last one is set down beside the block.
        printf '%s\n' 'put Key_3 6 25' 'drag 6 25 6 27' settle
        echo "expect /counts/Key_4 $outputs"
        echo "expect /counts/Key_3 $leftovers"
    done <<<"$table"
} | "$1"
