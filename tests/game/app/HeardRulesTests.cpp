/*
 * Checks that the rules' static events have a listener and that their static answer hooks are
 * filled. The test starts no session of its own, so it relies on registrations made before its
 * body runs, not on anything a game sets up later in it. It first gathers the state of the hooks
 * into a table, then reports the rows that came out false. No event is raised and no hook is
 * called: a pass shows that something is registered, not that it responds correctly.
 */
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/Component_TomeTipObj.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/input/CameraManager.h"

// A rule that tells what happened through an event, or asks through an answer, knows nothing of the feature above it
// that hears or answers: a lost listener or answer would leave the rule talking to no one, with no other sign.
TEST(HeardRules, TheFeaturesAboveARuleHearItAndAnswerItFromTheStartOfTheProgram) {
    // Each row pairs a phrase for the failure message with a flag worked out while the array is
    // being filled. For an event the flag is true with one listener or several, and the row does
    // not tell whose they are; for a hook, bool(...) asks whether it holds something to call,
    // without calling it. The row for the live event's messages joins three panel names with &&:
    // if "eventpack" and "bigevent" are registered but "eventpremiumpack" is not, the whole row is
    // false, and its phrase does not say which name was lacking. A hook is covered only once it
    // has a row here.
    const struct {
        const char* what;
        bool given;
    } kCases[] = {
        {"the club reads its events' dates", !Event_Active::OnLeagueEventDates.IsEmpty()},
        {"the club reads its event's configuration", !Event_Active::OnLeagueEventConfig.IsEmpty()},
        {"the Tumlins of an event come home", !ZoEventManager::OnEventTumlinsRecalled.IsEmpty()},
        {"the club's chat tells of a given gold pass", !BattlePassActivity::OnGoldPassGivenByCard.IsEmpty()},
        {"a club event's level keeps its tip", !Component_TomeTipObj::OnStartedOnBoard.IsEmpty()},
        {"a tap on the club's tree opens the club", bool(DrawnTouchObject::LeagueTreeTapped)},
        {"the shop's live event tag", bool(Component_Kivo_ShopMenu::LiveEventTag)},
        {"the shop's season tag", bool(Component_Kivo_ShopMenu::SeasonTag)},
        {"the shop's open season", bool(Component_Kivo_ShopMenu::SeasonOpen)},
        {"the shop's free chest of the season", bool(Component_Kivo_ShopMenu::SeasonFreeChestWaits)},
        {"the shop's club event level", bool(Component_Kivo_ShopMenu::InClubEventLevel)},
        {"the album opens a card pack", bool(RewardItem::CardPackPanel)},
        {"the jigsaw takes its pieces", bool(RewardPackSystem::AddJigsawPieces)},
        {"the achievements count the camp's points", !Level::OnHomePointsGained.IsEmpty()},
        {"the leaderboard ranks a loaded level's points", !Level::OnPointsLoaded.IsEmpty()},
        {"the achievements count the stars", !LevelDataManager::OnStarsEarned.IsEmpty()},
        {"the album swaps the day's card pack", bool(DailyGoalsManager::SwappedCardPack)},
        {"the album's icon for the cycle gift", bool(CycleGiftSpecialEntry::AlbumShows)},
        {"a crazy run makes its objects", !ChallengeLevelController::OnCrazyClockResumed.IsEmpty()},
        {"a crazy run stops", !ChallengeLevelController::OnCrazyClockOut.IsEmpty()},
        {"the shop clears its grid after the hint", !ChallengeLevelController::OnShopHintOver.IsEmpty()},
        {"the tips know the shop's tip", bool(ChallengeLevelController::ShopTipEverShown)},
        {"the tips show the shop's tip", bool(ChallengeLevelController::ShowShopTip)},
        {"the tips know a lesson shows", bool(ChallengeLevelController::AnyLessonShowing)},
        {"the guide holds the camera", bool(CameraManager::GuideHoldsTheCamera)},
        {"the buffs that ran out go at an autosave", !Level::OnAutoSaveDue.IsEmpty()},
        {"the camp's kept rewards come down", !Level::OnHomeRewardsDue.IsEmpty()},
        {"the shop follows the area as play begins", !Level::OnPlayBeginning.IsEmpty()},
        {"the remote gifts wait for a won level", bool(Level::RemoteGiftsMayPop)},
        {"the remote gifts pop at home", bool(Level::PopRemoteGifts)},
        {"energy is free in infinite time", bool(LevelManager::EnergyIsFree)},
        {"energy is offered when short", bool(LevelManager::EnergyOffer)},
        {"the live event swaps a pack's rewards", bool(PremiumCurrencyPackDefinition::EventRewardFor)},
        {"infinite energy restores the creatures", !TumlinInfinityEnergy::OnCapacityRestored.IsEmpty()},
        {"the achievements count the Tumlins", bool(GoogleAchievementManager::OwnedTumlins)},
        {"the live event opens its messages", InAppMessageSystem::HasEventPanel("eventpack") &&
                                                  InAppMessageSystem::HasEventPanel("eventpremiumpack") &&
                                                  InAppMessageSystem::HasEventPanel("bigevent")},
        {"the points event opens its message", InAppMessageSystem::HasEventPanel("minievent")},
        {"the shop's strip comes after the guide", !GuidePlayManager::OnPlayDone.IsEmpty()},
    };
    // EXPECT_TRUE lets the loop go on after a failure, so two lost registrations give two messages
    // in one run, where an ASSERT would stop at the first. Streaming c.what is what makes a
    // failure readable: the expression itself is c.given for all rows and would not tell them
    // apart.
    for (const auto& c : kCases)
        EXPECT_TRUE(c.given) << c.what;
}
