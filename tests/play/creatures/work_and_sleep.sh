# A hatchling works until it is tired, and then wakes on time, for gems or for an ad, also after a restart.
set -eu
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$drive" --data-dir "$work/asleep" <<'END'
skip-tutorial
drag 7 24 7 25
wait 4
expect /counts/Dragon_Grass_1_Root 1
expect /creatures/jobs_left 14

# On an order.
put Dreamflower_3 8 24
wait 1
doubletap 8 24
wait 2
expect /creatures/doing/Harvest 1
wait 8
expect /creatures/jobs_left 13

# On its own. The nap takes five minutes.
unfog
clear
put MonsterHouse_1 9 22
put Dreamflower_3 8 24
wait 200
expect /creatures/jobs_left 0
expect /creatures/doing/Sleep 1
expect /creatures/orphaned_reservations 0
END

restart() {
    rm -rf "$work/copy"
    cp -r "$work/asleep" "$work/copy"
    "$drive" --data-dir "$work/copy" "$@"
}

restart <<'END'
wait 2
expect /counts/Dragon_Grass_1_Root 1
away 150
wait 1
expect /creatures/doing/Sleep 1
away 150
wait 1
expect /creatures/doing/Sleep 0
END

restart <<'END'
wait 150
expect /creatures/doing/Sleep 1
wait 150
expect /creatures/doing/Sleep 0
END

restart --now 2040-01-01T00:00:00Z <<'END'
wait 2
expect /creatures/doing/Sleep 0
expect /counts/Dragon_Grass_1_Root 1
END

restart <<'END'
wait 2
press SpeedUp
settle
press Confirm
settle
expect /creatures/doing/Sleep 0
expect /balances/gems 98
END

# The sleeper wakes while the question is open: that costs nothing.
restart <<'END'
wait 2
press SpeedUp
settle
away 400
wait 1
press Confirm
settle
expect /balances/gems 100
END

restart <<'END'
sdk ad finish
wait 2
press WakeByVideo
settle
press Watch
wait 5
expect /creatures/doing/Sleep 0
expect /balances/gems 100
END
