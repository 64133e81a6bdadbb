# With the server's flag on, the come-back gift offers one list a UTC day: the HUD opens it once a day, a claim pays
# that day's list and greys the button until the next day, which offers the next day's list.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}
. "$(dirname "$0")/../camp_popups.bash"

# Off by default.
"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z <<END
skip-tutorial
wait 2
expect /panels []
END

"$1" --data-dir "$work" --now 2026-12-29T11:00:00Z <<END
sdk remote display_retention_offer 2
enter Level_Home
wait 3
expect /panels ["Kivo/UIPanel_ComeBack"]
shot $pictures/come_back_day1.png
press Collect
wait 2
shot $pictures/come_back_paid.png
touch 640 600
wait 2
press ComeBack
wait 1
shot $pictures/come_back_claimed.png
END

# The next day brings the second day's list, once: a started cycle runs on without the flag.
"$1" --data-dir "$work" --now 2026-12-30T09:00:00Z <<END
wait 3
$close_push_packs
expect /panels ["Kivo/UIPanel_ComeBack"]
shot $pictures/come_back_day2.png
press Collect
wait 2
END
