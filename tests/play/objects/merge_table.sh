# What a merge of so many objects gives: outputs, and inputs left over.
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
    printf '%s\n' skip-tutorial unfog heal
    while read -r inputs outputs leftovers; do
        echo clear
        for ((i = 0; i < inputs - 1; ++i)); do echo "put Dreamflower_1 $((6 + i % 4)) $((28 + i / 4))"; done
        # The last one is set down beside the block.
        printf '%s\n' 'put Dreamflower_1 6 25' 'drag 6 25 6 27' settle
        # Three outputs that land side by side would go on merging, so they are counted as they appear.
        echo "expect /counts/Dreamflower_2 $outputs"
        echo "expect /counts/Dreamflower_1 $leftovers"
    done <<<"$table"
} | "$1"
