# The crawl tower of the camp: a daily climb of four chests a floor. A pick is banked and the floor climbs; from
# floor 3 a monster hides in one chest, and a second chance costs 10, then 20 gems. A restart mid-run reopens the
# same floor with its chests, and a pending monster comes back without being counted again. Leaving with a monster
# pending at a low floor keeps the run for a paid continue; leaving with nothing pending brings everything home in
# one orb. The free climb comes back after midnight (UTC), and too few gems offer the tower's gem pack.
set -eu
. "$(dirname "$0")/../camp_popups.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pictures=${TUMLINS_PICTURES:-$work}
# A later start: the first week's tasks closed, and the run that the tower's question offers taken up again.
go_on="wait 3
$close_seven_day
press Continue
wait 7"

# Which chest of the current floor holds the monster, from the last line that a run printed.
monster() {
    tail -1 "$work/out" | python3 -c 'import json, sys
chests = json.load(sys.stdin)
print(next(i for i, name in enumerate(chests) if name.startswith("EvilMonster_")))'
}

# A camp strong enough for the tower sees its entry (the skipped tutorial counts today's opening of the entry panel
# as seen); the free climb opens floor 1 with four chests. Two picks are banked and the run stands on floor 3.
"$1" --data-dir "$work" --now 2026-12-29T10:00:00Z --seed 3 <<END >"$work/out"
skip-tutorial
unfog
fill Dragon_Grass_3_Root 6
fill Dragon_Grass_4_Root 3
wait 3
# The newbie event's lesson comes first, then a tip of the camp and the first week's tasks.
press TipNext
wait 1
press TipNext
$close_seven_day
expect /crawl_tower/open true
expect /crawl_tower/free true
press Wonderland
wait 2
shot $pictures/crawl_tower_entry.png
press StartFree
wait 7
expect /crawl_tower/floor 1
expect /crawl_tower/free false
shot $pictures/crawl_tower_floor1.png
press Chest0
wait 2.5
shot $pictures/crawl_tower_pick.png
wait 9
expect /crawl_tower/floor 2
press Chest1
wait 11
expect /crawl_tower/floor 3
show /crawl_tower/banked
show /crawl_tower/chests
END
grep -q '^\["[^"]*","[^"]*"\]$' "$work/out"
chest=$(monster)

# After a restart the camp asks to go on (the entry panel opened itself once today already); the same floor comes
# back. The monster waits, and paying 10 gems chases it.
"$1" --data-dir "$work" <<END >"$work/out"
wait 3
$close_seven_day
expect /panels ["Kivo/UIPanel_CommonPopupDoubleBtn"]
press Continue
wait 7
expect /crawl_tower/floor 3
show /crawl_tower/banked
press Chest$chest
wait 2
expect /crawl_tower/wait_pay true
expect /crawl_tower/monsters 1
shot $pictures/crawl_tower_monster.png
give gems 100
press PayButton
wait 1
expect /balances/gems 190
expect /crawl_tower/safe_floors 2
press Chest$(( (chest + 1) % 4 ))
wait 11
expect /crawl_tower/floor 4
press Chest2
wait 11
expect /crawl_tower/floor 5
press Chest3
wait 4
shot $pictures/crawl_tower_treasure_offer.png
press OfferContinue
wait 10
expect /crawl_tower/floor 6
show /crawl_tower/chests
END
chest=$(monster)

# The second monster of the run costs 20. A restart brings it back, still pending and counted once.
"$1" --data-dir "$work" <<END
$go_on
press Chest$chest
wait 2
expect /crawl_tower/monsters 2
show /crawl_tower/banked
END
"$1" --data-dir "$work" <<END >"$work/out"
wait 3
$close_seven_day
press Continue
wait 8
expect /crawl_tower/wait_pay true
expect /crawl_tower/monsters 2
shot $pictures/crawl_tower_monster_again.png
press Rewards/Leave
wait 1
shot $pictures/crawl_tower_leave_dialog.png
press EndLeave
wait 2
expect /crawl_tower/wait_recover true
expect /crawl_tower/banked []
# The camp's waiting event tip comes first.
press TipNext
wait 1
press Wonderland
wait 2
shot $pictures/crawl_tower_continue.png
press Continue
wait 7
expect /balances/gems 145
expect /crawl_tower/continued true
expect /crawl_tower/floor 6
show /crawl_tower/chests
END

# The continued run goes on among the three other chests; leaving with nothing pending brings the pick home in one
# orb. After
# midnight the free climb is back, and a second chest that the gems cannot pay for offers the gem pack.
chest=$(monster)
"$1" --data-dir "$work" <<END >"$work/out"
$go_on
expect /crawl_tower/safe_floors 2
press Chest$(( (chest + 2) % 4 ))
wait 11
expect /crawl_tower/floor 7
show /counts/Loot_Orb_1_Root
press Rewards/Leave
wait 1
press EndLeave
wait 3
expect /crawl_tower/floor 0
expect /panels []
shot $pictures/crawl_tower_home.png
show /counts/Loot_Orb_1_Root
END
tail -2 "$work/out" | python3 -c 'import sys; before, after = map(int, sys.stdin); assert after == before + 1, (before, after)'

# The next day the entry panel opens by itself once, with the free climb back.
"$1" --data-dir "$work" --now 2026-12-30T09:00:00Z <<END >"$work/out"
wait 3
$close_seven_day
expect /crawl_tower/free true
expect /panels ["Kivo/UIPanel_WonderLand"]
press StartFree
wait 7
expect /crawl_tower/floor 1
press Chest0
wait 11
press Chest0
wait 11
expect /crawl_tower/floor 3
show /crawl_tower/chests
END
chest=$(monster)

# Five gems cannot chase a monster away: the tower's gem pack is offered, and the monster still waits.
"$1" --data-dir "$work" <<END
$go_on
give gems -140
expect /balances/gems 5
press Chest$chest
wait 2
press PayButton
wait 1
expect /panels ["Kivo/UIPanel_WonderLand_Playing","Kivo/GeneralPackPanel"]
shot $pictures/crawl_tower_gem_pack.png
expect /crawl_tower/wait_pay true
END
