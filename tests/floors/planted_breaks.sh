#!/bin/bash
# Plants files in a copy of the game's sources, one at a time, and expects the floor check to name the break that each
# brings, or to pass where a file keeps to the floors. A panel's card stands planted in the shop's panels throughout.
# Usage: planted_breaks.sh <source root>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/judge.bash"
mkdir -p "$work/tools" "$work/src"
cp "$1"/tools/check_floors.py "$1"/tools/game_floors.txt "$1"/tools/game_floor_exceptions.txt \
    "$1"/tools/game_panel_answers.txt "$work/tools/"
cp -r "$1/src/game" "$work/src/game"
game=$work/src/game
mkdir -p "$game/economy/shop/panels"
printf '#pragma once\n#include "game/events/live/ActivitySystem.h"\nstruct PlantedCard {};\n' \
    >"$game/economy/shop/panels/PlantedCard.h"

status=0
while IFS='|' read -r file text expected; do
    [[ -n $file ]] || continue
    mkdir -p "$(dirname "$game/$file")"
    printf '%b' "$text" >"$game/$file"
    judge "$file" floor python3 "$work/tools/check_floors.py"
    rm "$game/$file"
done <<'CASES'
economy/shop/panels/PlantedList.cpp|#include "game/economy/shop/panels/PlantedCard.h"\n#include "game/social/league/LeagueSystem.h"\n|
economy/shop/PlantedRule.cpp|#include "game/economy/shop/panels/PlantedCard.h"\n|src/game/economy/shop/PlantedRule.cpp: includes game/economy/shop/panels/PlantedCard.h, rule to panel
world/fog/PlantedFog.h|#pragma once\nstruct PlantedCard;\n|src/game/world/fog/PlantedFog.h: declares PlantedCard of game/economy/shop/panels/PlantedCard.h, rule to panel
core/time/PlantedClock.cpp|#include "game/economy/shop/panels/PlantedCard.h"\n|src/game/core/time/PlantedClock.cpp: includes game/economy/shop/panels/PlantedCard.h, bottom up
hud/PlantedBadge.cpp|#include "game/economy/shop/panels/PlantedCard.h"\n|
economy/shop/panels/PlantedPopup.h|#pragma once\nclass PlantedPopup : public UIBase {};\n|
economy/shop/PlantedPopup.h|#pragma once\nclass PlantedPopup : public UIBase {};\n|src/game/economy/shop/PlantedPopup.h: a panel among the rules, outside a panels folder beside them
world/fog/PlantedFogNotice.cpp|REGISTER_PANEL("Kivo/PlantedFogNotice", PlantedFogNotice);\n|src/game/world/fog/PlantedFogNotice.cpp: a panel among the rules, outside a panels folder beside them
economy/shop/panels/PlantedList.cpp|AT_START_UP((PurchaseDelivery::GiveHand(PurchaseHandover::EventPack,\n    [](PurchaseDelivery& order) { order.Grant(); }), true));\n|src/game/economy/shop/panels/PlantedList.cpp: gives PurchaseDelivery::GiveHand, the rules' own work, rule to panel
economy/gifts/panels/PlantedPot.cpp|void PlantedPot::Listen() {\n    PurchaseDelivery::OnDelivering.Add(this, &PlantedPot::Mark);\n}\n|src/game/economy/gifts/panels/PlantedPot.cpp: hears PurchaseDelivery::OnDelivering, the rules' own work, rule to panel
economy/gifts/panels/PlantedPot.cpp|void PlantedPot::Listen() {\n    auto& delivering = PurchaseDelivery::OnDelivering;\n    delivering.Add(this, &PlantedPot::Mark);\n}\n|src/game/economy/gifts/panels/PlantedPot.cpp: hears PurchaseDelivery::OnDelivering, the rules' own work, rule to panel
economy/gifts/PlantedPot.cpp|void PlantedPot::Listen() {\n    PurchaseDelivery::OnDelivering.Add(this, &PlantedPot::Mark);\n}\n|
hud/PlantedBadge.cpp|AT_START_UP((AdManager::OpenNoticeBar = &PlantedBadge::Open, true));\n|src/game/hud/PlantedBadge.cpp: answers AdManager::OpenNoticeBar of the floors below it, rule to panel
economy/shop/panels/PlantedList.cpp|AT_START_UP(( // PurchaseDelivery::GiveHand(PurchaseHandover::EventPack, {})\n    PremiumShopSystem::OnShopChanged.Add([] {}), true));\n|
hud/PlantedBadge.cpp|void PlantedBadge::StandUp() {\n    FollowArrow::OpenGoalCard =\n        [] { return std::optional<Rect>(); };\n}\n|src/game/hud/PlantedBadge.cpp: answers FollowArrow::OpenGoalCard of the floors below it, rule to panel
hud/PlantedBadge.cpp|void PlantedBadge::Shown(bool on) {\n    PlayState::TutorialOn = on;\n    PlantedBadge::next = [] {};\n}\n|
economy/shop/PlantedRule.cpp|AT_START_UP((PurchaseDelivery::GiveHand(PurchaseHandover::EventPack, [](PurchaseDelivery&) {}), true));\n|
CASES

# Only rule-to-rule includes may stand in the list of exceptions: a listed break of another kind fails the check.
listed='game/core/time/PlantedClock.cpp -> game/economy/shop/panels/PlantedCard.h'
echo "$listed | bottom up: planted" >>"$work/tools/game_floor_exceptions.txt"
expected="tools/game_floor_exceptions.txt: $listed may not be listed: only rule-to-rule includes may stand"
if python3 "$work/tools/check_floors.py" >"$work/report" 2>&1; then
    echo "The floor check passed with a bottom-up line in its list of exceptions"
    status=1
elif ! grep -qxF "$expected" "$work/report"; then
    echo "Not reported: $expected"
    cat "$work/report"
    status=1
fi

# An answer that the list holds and no panel gives any more fails the check, so that the list stays true.
gone='game/hud/PlantedBadge.cpp | AdManager::OpenNoticeBar'
echo "$gone | planted" >>"$work/tools/game_panel_answers.txt"
expected="tools/game_panel_answers.txt: $gone is gone; take its line out"
judge "a listed answer that is gone" floor python3 "$work/tools/check_floors.py"
exit $status
