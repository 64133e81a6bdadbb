#!/bin/bash
# Plants one mistake of each kind in a copy of the content, and expects the check to name its file and row.
# Usage: planted_mistakes.sh <tumlins-content-check> <content folder>
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2" "$work/content"
mkdir -p "$work/src/game"
cp "$2/../src/game/ui/text/ScriptLocalization.h" "$work/src/game/"
cd "$work/content"

cat > tables/Object_Definitions/planted.csv <<'CSV'
Code,Prefab,KeyName,KeyChain,ChainOrder,TapAudio,HarvestLoot
21,Planted_1,Obj/Name/Nobody,Obj/Chain/Wood,9,SFX_Silence,Loot_Nothing
CSV
cat > tables/LootTables_Event.csv <<'CSV'
Loot Table Name,Default Item
Loot_Early,Loot_Late
Loot_Late,PlainGrass
CSV
printf 'Match Input Item,Default Output\nWood_1,Wood_2\nWood_99,Wood_1\n' > tables/Combos_Event.csv
printf 'List ID,Item 1\n' > tables/LootLists_Event.csv
printf 'name\nUndrawn\n' > templates/objects/planted.csv
mkdir -p text/de
printf 'key,text\nObj/Name/Wood_1,{0} Zweige\nObj/Name/Wood_1,Zweig\n' > text/de/planted.csv
# A translation that loses the English placeholder.
printf 'key,text\nScript/Event_Scavenge_WinstreakNO,Une belle série !\n' > text/fr/0_planted_lost.csv
printf 'key,text\nScript/Planted_Only_Here,Only in English\n' > text/en/planted.csv
for language in de es fr id it ja ko nl pt-BR ru tr zh-CN; do
    printf 'key,text\nScript/Planted_Only_Here,-\n' > "text/$language/planted_$language.csv"
done
sed -i '/,Fog_B,/d' tables/Goals_v3/camp_fog.csv
printf '11,0.99,Priced twice\n990,0.99,A product the store cannot name\n' >> remote/prices.csv
# A live event placed first over the mini moon event's window, and a row cut short.
sed -i '1a event_planted,live,event_harvest,2027-01-05T00:00:00Z,14,3,0' remote/calendar.csv
printf 'event_cut,live,event_harvest\n' >> remote/calendar.csv
# The merge garden: a loot table, a task and a pack that give out what the garden does not hold or does not show.
sed -i 's/"Item2": "Shell_2"/"Item2": "Shell_99"/' data/LootTables_Voriv.json
sed -i 's/"Reward": "Dew_Drop:1"/"Reward": "Dew_Dorp:1"/' data/VorivTwo_Tasks_1.json
sed -i 's/"target": "VorivTwo_Garden_1"/"target": ""/' remote/documents/configs/mergetwo2_event1.json
# A lifetime card of the gem shop drawn as one of its one-off gem packs.
sed -i 's/,card,LifetimeCard_Silver,/,card,GemPack_2,/' tables/Catalog_Gems.csv
# A card of the camp race shop that sells gems, which its buy button cannot give.
sed -i 's/"60,Dreamflower_2,1"/"60,gems,100"/' remote/values/versus.json
printf '\nShow("Script/Unwritten");\nShow(Script::Competition_Dec_2017_End_Event_Th(), Script::Time_Limit());\n' > ../src/game/Planted.cpp

if "$check" . > ../report; then
    echo "The check passed in spite of the mistakes."
    exit 1
fi
while read -r expected; do
    grep -qF "$expected" ../report || { echo "Not reported: $expected"; exit 1; }
done <<'EXPECTED'
Object_Definitions/planted.csv:2: code 21 is already used at content/tables/Object_Definitions/1_plants.csv:2
Object_Definitions/planted.csv:2: no template is named "Planted_1"
Object_Definitions/planted.csv:2: no term is named "Obj/Name/Nobody"
Object_Definitions/planted.csv:2: no sound is named "SFX_Silence"
Object_Definitions/planted.csv:2: no loot table or object is named "Loot_Nothing"
Object_Definitions/planted.csv:2: the chain "Timber" needs "ChainOrder" 6 here, not 9
LootTables_Event.csv:2: the loot table "Loot_Late" must stand on an earlier row
data/LootTables_Voriv.json: the loot table Loot_Tide names "Shell_99", which is no garden item or loot table
data/VorivTwo_Tasks_1.json: the task T1_1 names "Dew_Dorp", which is no garden item
configs/mergetwo2_event1.json: event_pack1 sends "Magic_Wand" to "", not to the garden's board "VorivTwo_Garden_1"
Combos_Event.csv:3: no object is named "Wood_99"
LootLists_Event.csv: the sheet needs at least one row
objects/planted.csv:2: no picture is named "Undrawn"
de/planted.csv:2: the placeholders differ
fr/0_planted_lost.csv:2: the placeholders differ
de/planted.csv:3: the term "Obj/Name/Wood_1" is already written at
en/planted.csv:2: "Script/Planted_Only_Here" has no text in zh-TW
Level_Homev5.tmx: the fog group B has neither a goal nor a keyhole
: pay id 11 is already priced at content/remote/prices.csv:2
: pay id 990 has no title: no term Sdk/Store/990
Catalog_Gems.csv:12: the card lt_card_1 of the tab "card" is drawn as GemPack_2, a card of the tab "a"
versus.json: pk_shop sells gems, which is no object that it can give
remote/calendar.csv:4: the window of event_minimoon from 2027-01-03 00:00:00Z to 2027-01-10 00:00:00Z meets event_planted (line 2)
remote/calendar.csv:20: the row has 3 cells, where the calendar has 7 columns
src/game/Planted.cpp:2: no term is named "Script/Unwritten"
src/game/Planted.cpp:3: no term is named "Script/Competition_Dec_2017_End_Event_Th"
EXPECTED
