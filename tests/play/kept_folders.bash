# Kept folders of the kill monkey made by hand, each named "N-equal" or "N-refused" for the verdict that the oracle
# must give, with the case's name in its file "name".

# Checks each folder under $2 with the oracle $1 and names each whose verdict is not the one its name asks for;
# returns 1 when there is one.
check_kept_folders() {
    local oracle=$1 work=$2 folder verdict failed=0
    for folder in "$work"/*/; do
        folder=${folder%/}
        if "$oracle" --check "$folder" >"$folder/verdict" 2>&1; then verdict=equal; else verdict=refused; fi
        if [[ $folder != *-$verdict ]]; then
            echo "$(cat "$folder/name"): $verdict, not ${folder##*-}" >&2
            cat "$folder/verdict" >&2
            failed=1
        fi
    done
    return $failed
}
