/*
 * Drives what the home area brings up by itself: event systems, tutorial lessons, the come-back
 * gift and the sales icons. The work runs as routines that pause for frames or short delays, so
 * conditions tested before a pause are often tested again after it. CheckTutor waits for popups to
 * clear, has RunNextHomeTutorial pick at most one lesson, and finally restarts
 * CheckHomeAutoPushUI. The helpers at the top answer questions about board, fog and tutorial
 * state, and start or settle single lessons.
 */
#include "game/hud/controller/CommonUISystem.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/offers/panels/UI_SalesPackBtnComponent.h"
#include "game/events/seasonal/EventReturnedPlayerManager.h"
#include "game/events/seasonal/panels/UIPanel_ComeBack.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/controller/IconEnterAnimateManager.h"
#include "game/services/ads/AdManager.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/board/Board.h"
#include "game/world/fog/FogMap.h"
#include "game/world/objects/BoardTools.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Base delay in seconds for the polling loops; the popup wait in CheckTutor doubles it to 0.2.
constexpr float kPollSeconds = 0.1f;
constexpr int kPowerForSalesEntrance = 15;

int CountUsable(const std::string& prefabName) {
    return Lists::Count(Tools::GetDefAvailableObject(prefabName, true, true));
}

// With no board or no fog map the fog counts as closed, so a caller running too early holds its
// lesson back instead of starting it.
bool IsFogOpen(FogGroupID group) {
    const Ref<Board> board = Board::Instance();
    return board && board->m_fogMap && !board->m_fogMap->GetFogArea(group);
}

bool IsDone(TutorStep step) {
    return !Hud::IsPending(step);
}

void RunTutorial(TutorStep step) {
    UI_TutorManager::Instance()->RunTutorWithTutorStep(step);
}

// When the board lacks the pieces, the step's state is updated without running the lesson, so the
// chain is not left waiting for it.
void RunOrSkipTutorial(TutorStep step, bool canRun) {
    if (canRun)
        RunTutorial(step);
    else
        UI_TutorManager::UpdateTutorState(step, false);
}

// CheckTutor asks this twice, since a lesson may start or the player may leave home during the
// waits in between.
bool CanTeachAtHome() {
    return GuidePlayManager::Instance()->IsGuideStep(GuidePlayManager::GUIDE_INTERRUPT) && !Hud::IsTutoring() &&
           PlayState::InAHomeArea();
}

// The player has opened the second fog, so the lessons before it are behind them.
void TeachCoins() {
    using enum TutorStep;
    for (const TutorStep step : {SD_TapBall, SD_VorivStep1, SD_VorivStep2, Tome_Essence, Tome_DeadLand, SD_VorivStep3})
        UI_TutorManager::UpdateTutorState(step, false);
    // Both tips need a coin on the board; without one neither runs, though the step updates above
    // have already been made.
    if (CountUsable("Magic_Coin_1_Root") == 0)
        return;
    // Either record is enough to count as knowing coins: the tip listed as shown before, or its
    // tutorial step done. A player with a coin and one of these goes on to Tip_ItemStore, others
    // get Tip_TapCoin first.
    const bool knowsCoins = Lists::Contains(TomeTip::TipsShownBefore, "Tip_TapCoin") || IsDone(Tip_TapCoin);
    RunTutorial(knowsCoins ? Tip_ItemStore : Tip_TapCoin);
}

bool IsComeBackGiftDue() {
    return PlayState::InAHomeArea() && GuidePlayManager::IsNoPlay() && UIPanel_ComeBack::CanShowToday();
}

// Chooses between an entrance animation and the plain login showing. Increment packs and one-packs
// whose sales id contains "dailygift" have an animation key; other one-packs keep an empty key and
// fall to TryShowEveryLogin. Any other pack type returns with nothing shown. The cast to one-pack
// data may give null, which also leaves the key empty.
void IntroduceSale(Ref<UI_SalesPackBtnComponent> button) {
    const auto onePack = button->packData.As<SalesPackData_OnePack>();
    std::string key;
    if (button->packData->PackType == SalesPackType::Increment)
        key = IconEnterAnimateManager::SaveKey_Icon_IncrementPack;
    else if (button->packData->PackType != SalesPackType::OnePack)
        return;
    else if (onePack && Text::Contains(onePack->SalesID(), "dailygift"))
        key = IconEnterAnimateManager::SaveKey_Icon_DailyPack;

    const auto entrances = IconEnterAnimateManager::Instance();
    if (key.empty() || !entrances->NeedShowIconEnterAnimate(key))
        return button->TryShowEveryLogin();
    button->showed = true;
    // The panel opening is handed over as a callback, so the animation system decides when it is
    // called.
    entrances->ShowIconEnterAnimate(key, button->Object()->Child(0), button->Object(),
                                    Bind(button, &UI_SalesPackBtnComponent::TryShowPackagePanel));
}

} // namespace

// Can be run again: systems that report success are skipped, and one that has not succeeded is
// tried once more. The two versus events are set up only at home, while the treasure hunts and the
// league are tried anywhere. The frame waits between steps spread the start-up work out.
Routine CommonUISystem::InitActivity() {
    co_await NextFrame();
    if (PlayState::InAHomeArea()) {
        if (const auto competition = ActivitySystem_Competition::Instance(); !competition->InitSuccess())
            competition->InitSystem();
        if (const auto versus = ActivitySystem_PKLevel::Instance(); !versus->InitSuccess()) {
            versus->isInitSystem = true;
            versus->RefreshMyselfProfile();
            versus->TryGetActivityConfig();
        }
        co_await NextFrame();
    }
    if (const auto hunt = ActivitySystem_FindTreasure::Instance(); !hunt->InitSuccess()) {
        hunt->InitSystem_Point();
        co_await NextFrame();
    }
    if (const auto hunt = ActivitySystem_FindTreasureCombo::Instance(); !hunt->InitSuccess()) {
        hunt->InitSystem_Point();
        co_await NextFrame();
    }
    // The league is guarded by isInitSystem instead of InitSuccess, and by a power requirement, so
    // a player who falls short is looked at again on a later run.
    if (const auto league = LeagueSystem::Instance(); league->PowerEnoughToOpenLeague() && !league->isInitSystem)
        league->InitSystem();
}

Routine CommonUISystem::CheckTutor() {
    co_await Seconds(kPollSeconds);
    while (Component_Kivo_IsModal::AreAnyPopupsShowing() || TomeTipWindowComponent->IsShowing())
        co_await Seconds(2 * kPollSeconds);
    // Tested only after the popup wait, because the player may have left the level while a popup
    // was open.
    if (PlayState::GameState != GameStateID::InLevel)
        co_return;
    if (CanTeachAtHome() && RunNextHomeTutorial()) {
        // A true result means Tip_EvilFog is the pending lesson. It is held until the camp has
        // some dragon power, so at zero this loop keeps polling.
        while (DrawnObject::TotalDragonPower == 0)
            co_await Seconds(kPollSeconds);
        RunTutorial(TutorStep::Tip_EvilFog);
        UI_TutorManager::UpdateTutorState(TutorStep::Tip_EvilFog, false);
    }
    co_await Seconds(kPollSeconds);
    // A lesson begun above, such as the camp goals' taught again, is seen through first: the sleep tip, which leads
    // to the levels, must not be lost behind it when the Tumlins were asleep already.
    while (Hud::IsTutoring() && PlayState::InAHomeArea())
        co_await Seconds(kPollSeconds);
    if (CanTeachAtHome() && Monster::ActiveMonsters.empty() && Hud::IsPending(TutorStep::Tip_AllAsleep) &&
        IsDone(TutorStep::Tip_EvilFog))
        RunTutorial(TutorStep::Tip_AllAsleep);
    // The earlier routine is stopped before its handle is overwritten; otherwise it would run on
    // beside the new one with nothing left to stop it by.
    CoroutineActivePop.Stop();
    CoroutineActivePop = StartRoutine(CheckHomeAutoPushUI());
}

// Takes the first matching branch and returns true only for Tip_EvilFog, which the caller runs
// itself. Order matters: a matched branch ends the search even if it starts nothing. With
// SD_VorivStep1 pending, Tip_EvilFog done and two PlainGrass on the board, no later lesson is
// considered in that call.
bool CommonUISystem::RunNextHomeTutorial() {
    using enum TutorStep;
    // A lesson follows another when it is still pending and its predecessor is done.
    const auto follows = [](TutorStep step, TutorStep before) { return Hud::IsPending(step) && IsDone(before); };
    const bool isNewPlayer = UI_TutorManager::Instance()->CheckNewPlayer();
    if (isNewPlayer && Hud::IsPending(SD_MysteryIsland))
        RunTutorial(SD_MysteryIsland);
    else if (isNewPlayer && Hud::IsPending(SD_DragonEggs))
        RunOrSkipTutorial(SD_DragonEggs, CountUsable("Dragon_Grass_0") > 2);
    // Taught once the camp has power, also at a start whose camp had it before the lesson was done.
    else if (Hud::IsPending(Tip_EvilFog))
        return true;
    else if (follows(SD_VorivStep1, Tip_EvilFog))
        CheckAndRunVorivTutor(SD_VorivStep1);
    else if (follows(SD_VorivStep2, Tip_EvilFog))
        CheckAndRunVorivTutor(SD_VorivStep2);
    else if (follows(Tome_Essence, SD_VorivStep2))
        RunTutorial(Tome_Essence);
    // The lessons below come when something happens in play: a harvest's first drops, a glimmer's land healed, the
    // fourth fog opened. A start whose camp was left with one of them on screen teaches it again from what stands.
    else if (follows(Tome_DeadLand, Tome_Essence) && CountUsable("Life_Essence_Root") > 0) {
        // The state is updated right after the start, without waiting for the lesson to finish.
        RunTutorial(Tome_DeadLand);
        UI_TutorManager::UpdateTutorState(Tome_DeadLand, false);
    } else if (follows(SD_TapBall, Tome_Essence) && CountUsable(UI_TutorManager::kLifeOrbPrefab) > 0)
        RunTutorial(SD_TapBall);
    else if (follows(SD_TapBall, Tome_Essence))
        CheckAndRunVorivTutor(SD_TapBall);
    else if (follows(SD_VorivStep3, SD_TapBall))
        CheckAndRunVorivTutor(SD_VorivStep3);
    else if (follows(Tip_ItemStore, Tome_Essence) && Hud::IsFogGoalComplete(FogGroupID::A))
        TeachCoins();
    else if (Hud::IsPending(Tome_TapEggNests) && Hud::IsFogGoalComplete(FogGroupID::B) &&
             CountUsable("Guide_Tumlin_Treant_Nest_Tutorial") > 0)
        RunTutorial(Tome_TapEggNests);
    else if (follows(Tip_DragonBook, Tome_TapEggNests))
        RunOrSkipTutorial(Tip_DragonBook, CountUsable("Dragon_Grass_0") > 4);
    else if (Hud::IsPending(Tip_HomeLevelGoal) && IsFogOpen(FogGroupID::C)) {
        RunTutorial(Tip_HomeLevelGoal);
        UI_TutorManager::UpdateTutorState(Tip_HomeLevelGoal, false);
    }
    return false;
}

// Starts a merge lesson when at least three of its pieces are usable: three PlainGrass run
// SD_VorivStep1, two do not. SD_TapBall has no row in the table, so it always goes to the
// MergeLesson lookup below.
void CommonUISystem::CheckAndRunVorivTutor(TutorStep step) {
    constexpr std::pair<TutorStep, const char*> kMerged[] = {{TutorStep::SD_VorivStep1, "PlainGrass"},
                                                             {TutorStep::SD_VorivStep2, "Dreamflower_1"},
                                                             {TutorStep::SD_VorivStep3, "Dragon_Crimson_0"}};
    for (const auto& [lesson, prefabName] : kMerged)
        if (lesson == step && CountUsable(prefabName) > 2) {
            RunTutorial(step);
            return;
        }
    // Its pieces may stand on withered land that the player has yet to heal.
    const std::string name(EnumName(step));
    // The lookup key is the enumerator's own name, so renaming a TutorStep value changes which
    // lesson is searched for.
    if (const auto lesson = MergeLesson::Find(name); lesson && lesson->AwaitsHealing())
        UI_TutorDoAction::RunPendingTutorial(name);
}

Routine CommonUISystem::CheckHomeAutoPushUI() {
    if (Hud::IsPending(TutorStep::Tip_AllAsleep) || !PlayState::InAHomeArea() ||
        PlayState::GameState != GameStateID::InLevel)
        co_return;
    while (Hud::IsPending(TutorStep::Tip_QuestGiver) || Hud::IsTutoring())
        co_await Seconds(kPollSeconds);
}

Routine CommonUISystem::CheckShowComeBackGift() {
    constexpr const char* kLastShownKey = "PlayerPrefs_TodayHasShowComeBackUI";
    showComeBackBtn = IsComeBackGiftDue();
    // Called for false as well, so a button left from an earlier check is hidden once the gift is
    // no longer due.
    mainPanel->ShowOrHideComeBackBtn(showComeBackBtn);
    if (!showComeBackBtn)
        co_return;
    co_await Seconds(1);
    // A missing entry reads as "0", the earliest date, which is not today, so a first showing
    // passes. Text that does not parse ends the routine with no popup.
    const auto lastShown = Parse::Int64(Preferences::GetString(kLastShownKey, "0"));
    if (!IsComeBackGiftDue() || !lastShown || UIGlobal::IsDateTimeToday(DateTime(*lastShown)))
        co_return;
    Hud::Queue("Kivo/UIPanel_ComeBack", UIShowLayer::Popup);
    // Stored as UTC ticks, the form the check above reads back, so a second run on the same day
    // stops there.
    Preferences::SetString(kLastShownKey, ToText(ZoDate::UtcNow().Ticks()));
}

Routine CommonUISystem::ReturnHomeUserLayer() {
    co_await NextFrame();
    if (PlayState::InAHomeArea() && GuidePlayManager::IsNoPlay() && Hud::IsFogGoalComplete(FogGroupID::B) &&
        UIGlobal::IsDateTimeToday(AdManager::LastDateTimeEnterHomeShowGiftPack()))
        co_await GiveReward();
}

// Grants nothing itself: after a frame and half a second it calls the UI manager's
// ProgressCallBack, and only if no UI is showing. Otherwise it ends without another try.
Routine CommonUISystem::GiveReward() {
    co_await NextFrame();
    co_await Seconds(0.5f);
    if (!UIManager::Instance()->HasUIShow())
        UIManager::Instance()->ProgressCallBack();
}

Routine CommonUISystem::TryShowIconAnim() {
    co_await Seconds(0.5f);
    // The power limit is inclusive: 14 stops here and 15 goes on. The list is tested for null
    // before the loop dereferences it.
    if (!PlayState::InAHomeArea() || UIGlobal::GetHomeTumlinsPower() < kPowerForSalesEntrance || Hud::IsTutoring() ||
        UIManager::Instance()->HasUIShow() || !salesPackList)
        co_return;
    // Every button of the walk spends its opening of the run. The first opens its pack panel at once; the panel queue
    // drops a later one's, which has the same id, while that panel is still being shown, so one opens per walk.
    for (const auto& button : *salesPackList)
        IntroduceSale(button);
}
