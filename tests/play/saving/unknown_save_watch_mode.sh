# A mode of the save watch that it does not know (a "stop" meant as its "1") stops the game before it plays, with the
# value and the modes that it knows, instead of leaving the watch off.
drive=$1
for mode in stop on; do
    if out=$(printf 'skip-tutorial\nwait 1\n' | TUMLINS_CHECK_SAVES=$mode "$drive" 2>&1); then
        echo "TUMLINS_CHECK_SAVES=$mode played on"
        exit 1
    fi
    grep -qF "TUMLINS_CHECK_SAVES is \"$mode\", which the save watch does not know: 1 looks and stops, log looks and logs, 0 does not look" <<<"$out" || {
        echo "TUMLINS_CHECK_SAVES=$mode stopped without its reason: $out" | head -5
        exit 1
    }
done
