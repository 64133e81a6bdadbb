/*
 * Checks, without starting a game, that each hook in one table has been filled in by the time the
 * tests run. Some hooks are single values compared with null, some are pairs that count only when
 * both halves are set, and the last three are events that must not be empty. The table reduces
 * each to a name and a bool, and one loop reports the false ones.
 */
#include "game/core/data/LoadedXmlData.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/globals/Globals.h"
#include "game/world/handling/EggStorehouse.h"
#include "game/world/handling/SelectionTips.h"
#include "game/world/loot/WindLoot.h"
#include "game/world/maps/MapData.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "game/world/tidying/Organize_PropsManager.h"

#include <gtest/gtest.h>

namespace {

// The world asks the features that stand above it through answers that they give while statics are initialised. One
// that is never given reads as "no": nothing fails, the world just goes without, so each is looked for here.
TEST(WorldAnswers, EveryAnswerThatTheWorldAsksOfAFeatureIsGiven) {
    // A hook is checked only if it has a row here, so a new one needs its own. With takes set and
    // take empty, the && gives false, and the failure does not tell which half is absent.
    const std::pair<const char*, bool> answers[] = {
        {"the league's event level", Globals::InALeagueEventLevelQuery != nullptr},
        {"the wind's spawns for the league", WindLoot::Taker.takes && WindLoot::Taker.take},
        {"the camp's sleep", WindLoot::CampAsleep != nullptr},
        {"the guide's lesson on essence", WindLoot::GuideBeforeEssence != nullptr},
        {"the event's stand-in map", LoadedXmlData::StandInMapFor != nullptr},
        {"the level's look", MapData::GiveLevelLook != nullptr},
        {"the merge pass", Organize_PropsManager::MergePassRuns != nullptr},
        {"a coin in a home area", Component_OnTapBehavior::PayOneCoinInAHomeArea != nullptr},
        {"the season's card packs", Component_OnTapBehavior::ShowSeasonPacks != nullptr},
        {"the taps that a feature takes", Component_OnTapBehavior::Taker.takes && Component_OnTapBehavior::Taker.take},
        {"the bought copies", ZoProgressionDupeController::Bought && ZoProgressionDupeController::RecordBought},
        {"the egg storehouse", EggStorehouse::Store && EggStorehouse::NeverKeeps},
        {"the fog's tap during a lesson", Component_OnTapBehavior::FogTapWaits != nullptr},
        {"the tip on an object taken up", !SelectionTips::OnSelected.IsEmpty()},
        {"the tip on objects that nothing merges with", !SelectionTips::OnUnmatchableMarked.IsEmpty()},
        {"the tip on a tap given back for lack of room", !Component_OnTapBehavior::OnRefundedForLackOfRoom.IsEmpty()},
    };
    // EXPECT lets the loop go on past a false row, so one run names all that are absent.
    for (const auto& [answer, given] : answers)
        EXPECT_TRUE(given) << answer;
}

} // namespace
