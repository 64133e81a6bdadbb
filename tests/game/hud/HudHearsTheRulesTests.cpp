#include "HudInPlay.h"
#include "game/backend/account/OwnPlayerId.h"
#include "game/creatures/camp/Component_MonthlyCardGems.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/LoyaltyEvent.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/gifts/panels/DailyPassPopups.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/NewPassManager.h"
#include "game/events/passes/TumlinPowerPassManager.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/ScoreEventBase.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/buttons/HUDButtonSpotManager.h"
#include "game/hud/panel/UI_FindTreasure_Progress.h"
#include "game/level/Level.h"
#include "game/level/LevelStates.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/mail/MailUtils.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/world/objects/TapArrowBehindLessons.h"

// The board and the levels know nothing of the HUD: the HUD hears what they raise, and answers what they ask. These
// hold that what the player sees of their news still shows.
namespace {

Ref<Component_FogArea> AnOrdinaryFogAreaStillToReach() {
    for (const Ref<Component_FogArea>& area : Scenes::FindComponents<Component_FogArea>())
        if (!area->IsAnyPremiumType() && area->m_fogGoal && !area->m_fogGoal->Complete() &&
            !area->m_inCompletionPhase && !area->isKeyedFog)
            return area;
    return {};
}

TEST_F(HudInPlay, TheInfoBarFollowsTheSelection) {
    Play("clear\n put Bush_2 7 25\n put Bush_2 9 25\n tap 7 25\n wait 0.5");
    const Ref<Component_ObjectInfoBar> bar = Panel()->ObjectInfoBar;
    const Ref<DrawnObject> first = DrawnObject::GetDefObject("Bush_2").at(0);
    ASSERT_TRUE(first->Selected());
    EXPECT_EQ(bar->m_activeInfoObject, first);
    EXPECT_TRUE(bar->Object()->IsActiveInHierarchy());

    first->Deselect();
    EXPECT_FALSE(bar->Object()->IsActiveInHierarchy());
}

TEST_F(HudInPlay, TheNoteOverADropTargetComesAndGoesWithItsHighlight) {
    Play("clear\n put Bush_2 7 25\n wait 0.5");
    const Ref<DrawnObject> target = DrawnObject::GetDefObject("Bush_2").at(0);
    const Ref<SceneObject> note = InLevel_UIEventHandler::Instance()->DropTargetInfo;

    DrawnObject::ShowDropTargetHighlight(target, "Activate");
    ASSERT_TRUE(note->IsActiveInHierarchy());
    EXPECT_LT(Vec2::Distance(note->Position().XY(), target->PositionTopCenter().XY()), 0.01f);

    DrawnObject::HideDropTargetHighlightAndInfo();
    EXPECT_FALSE(note->IsActiveInHierarchy());
}

TEST_F(HudInPlay, TheHudShowsItIsBusyForAsLongAsTheAutoSortRuns) {
    Play("clear\n fill PlainGrass 4\n wait 0.5");
    const Ref<SceneObject> busy = Panel()->BlockObj_Icon_Anim;
    SetActive(busy, false);
    Game::Instance()->StartRoutine(Globals::DrawnObjectAutoSort());
    EXPECT_TRUE(busy->IsActiveSelf());
    Play("wait 5");
    EXPECT_FALSE(busy->IsActiveSelf());
}

TEST_F(HudInPlay, ATapOnFogWhoseGoalIsStillToReachShowsTheGoal) {
    const Ref<Component_FogArea> area = AnOrdinaryFogAreaStillToReach();
    ASSERT_TRUE(area);
    ASSERT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_GoalFogInfo"));
    area->Tapped();
    Play("wait 0.5");
    EXPECT_TRUE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_GoalFogInfo"));
}

// The end screen's shade lets the board show through, so the arrows behind lessons keep out of sight while it shows.
TEST_F(HudInPlay, TheLevelsEndScreenHoldsBackTheTapArrows) {
    const Ref<UIPanel_LevelComplete> screen = CommonUISystem::Instance()->uiPanel_LevelComplete;
    const Ref<SceneObject> shade = screen->bg;
    ASSERT_FALSE(TapArrowBehindLessons::HeldBack());
    const bool screenWasOn = screen->Object()->IsActiveSelf();
    const bool shadeWasOn = shade->IsActiveSelf();
    screen->Object()->SetActive(true);
    shade->SetActive(true);
    const bool heldBack = TapArrowBehindLessons::HeldBack();
    shade->SetActive(shadeWasOn);
    screen->Object()->SetActive(screenWasOn);
    EXPECT_TRUE(heldBack);
}

// A challenge's clock runs on the HUD, its end brings the banner and then the offer of more time, and it goes with the
// level's end.
TEST_F(HudInPlay, AChallengesClockRunsOnTheHud) {
    Play("enter Level_1_4_Challenge\n wait 1\n press Start\n wait 4.5");
    const Ref<ChallengeLevelController> clock = ChallengeLevelController::Instance();
    const Ref<SceneObject> shown = Panel()->LevelTimer->Object();
    ASSERT_TRUE(shown->IsActiveInHierarchy());
    const auto text = [&] {
        std::string texts;
        for (const Ref<Label>& label : shown->GetComponentsInChildren<Label>())
            texts += label->GetText() + "|";
        return texts;
    };
    const std::string before = text();
    Play("wait 2");
    EXPECT_NE(text(), before);

    clock->timeLeftInSeconds = 0.1f;
    Play("wait 0.5");
    EXPECT_TRUE(Panel()->TimeUpBanner->IsActiveSelf());
    Play("wait 2\n expect /panels/0 Kivo/UIPanel_BuyMoreTime");

    clock->Deactivate();
    EXPECT_FALSE(shown->IsActiveSelf());
}

// A won level's screen takes the HUD's goal star away, and the tally's end brings the menu of what to take home.
TEST_F(HudInPlay, AWonLevelsScreenStandsInThePlaceOfTheHud) {
    LevelDataManager::Find("Level_2_3")->TimesWon = 1;
    Play("enter Level_2_3\n heal\n clear\n put ElderStatue_Broken_Root 2 2\n put ElderStatue_Broken_Root 3 2\n"
         "put ElderStatue_Broken_Root 2 3\n drag 2 3 3 2");
    for (int second = 0; Game::ActiveLevel()->PointsTallyState() != PointsTallyStateID::WaitForContinueTap; ++second) {
        ASSERT_LT(second, 60);
        Play("wait 1");
    }
    EXPECT_TRUE(CommonUISystem::Instance()->isInLevelCompletedPanel);
    EXPECT_FALSE(Panel()->ToWinGoalStar->IsActiveSelf());
    EXPECT_TRUE(Panel()->ToWinGoalStar_GlowRays->IsActiveSelf());
    const Ref<SceneObject> banner = CommonUISystem::Instance()->uiPanel_LevelComplete->Headline_LevelCompleteBanner;
    ASSERT_TRUE(banner->IsActiveSelf());
    Play("wait 2\n touch 640 600\n wait 1");
    EXPECT_EQ(Game::ActiveLevel()->CompletedState(), LevelCompleteStateID::BringHomeMenu);
    EXPECT_FALSE(banner->IsActiveSelf());
}

// The store that is full offers to spend it: the coins on eggs and the stone on buildings, one banner at a time.
TEST_F(HudInPlay, AFullStoreOffersToSpendIt) {
    const Ref<Component_Kivo_UITransition> eggs = Panel()->Obj_EggButtonSpendBannerTransitioner;
    const Ref<Component_Kivo_UITransition> buildings = Panel()->Obj_BuildButtonSpendBannerTransitioner;
    ASSERT_FALSE(eggs->IsActive());
    ASSERT_FALSE(buildings->IsActive());
    CurrencyCheats::Set(CurrencyID::Emblems, Currencies::GetCurrencyCaps(CurrencyID::Emblems));
    CurrencyCheats::Set(CurrencyID::Stone, Currencies::GetCurrencyCaps(CurrencyID::Stone));
    Currencies::UpdateShopBanners();
    EXPECT_TRUE(eggs->IsActive());
    EXPECT_FALSE(buildings->IsActive());

    eggs->HideImmediate();
    Play("wait 1");
    CurrencyCheats::Set(CurrencyID::Emblems, 0);
    Currencies::UpdateShopBanners();
    EXPECT_TRUE(buildings->IsActive());
}

TEST_F(HudInPlay, TheTreesBarInTheCampShowsItsProgress) {
    const Ref<TumlinsTreeSystem> tree = TumlinsTreeSystem::Instance();
    const Ref<InLevel_UIEventHandler> area = InLevel_UIEventHandler::Instance();
    area->lbl_TumlinsTree_Progress->SetText("");
    tree->RefreshSliderProgress();
    EXPECT_EQ(area->lbl_TumlinsTree_Progress->GetText(),
              Format("{0}/{1}", tree->TotalScore - tree->LastTierScore(), tree->InTierScore()));
    EXPECT_EQ(area->lbl_TumlinsTree_Tier->GetText(), ToText(tree->CurrentTier));
}

// Each pip of the HUD shows as the rule that owns its count says.
TEST_F(HudInPlay, ThePipsOfTheHudShowWhatTheirRulesRaise) {
    const struct {
        const char* pip;
        std::function<void()> raise;
        std::function<Ref<SceneObject>()> shown;
    } pips[] = {
        {"mail", [] { E_mailSystem::OnUnreadCounted.Raise(true); }, [] { return Panel()->settingPip; }},
        {"friends", [] { FriendsSystem::OnFreshMessage.Raise(); }, [] { return Panel()->friendBtnPip; }},
        {"level pass", [] { LevelPassManager::OnPipSet.Raise(true); }, [] { return Panel()->LevelPassIconPip; }},
        {"power pass", [] { TumlinPowerPassManager::OnPipSet.Raise(true); },
         [] { return Panel()->TumlinPowerPassIconPip; }},
        {"new pass", [] { NewPassManager::OnClaimDue.Raise(); }, [] { return Panel()->NewPassIconPip; }},
    };
    for (const auto& pip : pips) {
        SCOPED_TRACE(pip.pip);
        pip.shown()->SetActive(false);
        pip.raise();
        EXPECT_TRUE(pip.shown()->IsActiveSelf());
    }
}

// The events tell the HUD their news through events of their own, and it lands on the HUD's entries.
TEST_F(HudInPlay, TheEntriesOfTheHudShowWhatTheEventsRaise) {
    const struct {
        const char* news;
        std::function<void()> raise;
        std::function<bool()> shown;
    } news[] = {
        {"a tier of the score event to claim", [] { ScoreEventBase::OnClaimableShown.Raise(true); },
         [] { return Panel()->GetFindTreasureProgressIcon()->pip->IsActiveSelf(); }},
        {"the score event's new place", [] { ScoreEventBase::OnRankChanged.Raise(7, 4); },
         [] { return Panel()->GetFindTreasureProgressIcon()->rankLabel->GetText() == "+3!"; }},
        {"a match's task", [] { MatchedEventSystem::OnMatchTaskProgress.Raise("PlainGrass", 2, 5); },
         [] { return Panel()->competitionMatchLabel->GetText() == "2/5"; }},
        {"the match's new place", [] { MatchedEventSystem::OnMatchRankChanged.Raise(3, 5); },
         [] { return Panel()->matchRankLabel->GetText() == "-2!"; }},
        {"a level match's task", [] { ActivitySystem_PKLevel::OnLevelTaskProgress.Raise("12", 1, 3); },
         [] { return Panel()->pkLevel_Lbl_LevelIndex->GetText().ends_with(" 12"); }},
        {"the club's entry", [] { LeagueSystem::OnEntryDue.Raise(*LeagueSystem::Instance()); },
         [] { return Panel()->btn_League->IsActiveSelf(); }},
    };
    SetActive(Panel()->btn_League, false);
    SetActive(Panel()->GetFindTreasureProgressIcon()->pip, false);
    for (const auto& item : news) {
        SCOPED_TRACE(item.news);
        ASSERT_FALSE(item.shown());
        item.raise();
        EXPECT_TRUE(item.shown());
    }
}

// What the rules ask of the HUD, it answers with its own entries and keeps the player's own id for them.
TEST_F(HudInPlay, TheHudGivesTheRulesItsEntriesAndKeepsThePlayersId) {
    ASSERT_TRUE(LoyaltyEvent::HudEntry && MysteryBoxManager::HudEntry &&
                Component_Kivo_VictoryChestsEntryButton::HudButton);
    const std::optional<LoyaltyEvent::Entry> days = LoyaltyEvent::HudEntry(LoyaltyEvent::EntryKind::CumulativeByDay);
    const std::optional<LoyaltyEvent::Entry> paid = LoyaltyEvent::HudEntry(LoyaltyEvent::EntryKind::CumulativePayment);
    ASSERT_TRUE(days && paid);
    EXPECT_EQ(days->entry, Panel()->activity_CumulativeByDay);
    EXPECT_EQ(days->label, Panel()->lbl_Activity_CumulativeByDay);
    EXPECT_EQ(days->pip, Panel()->activityPip_CumulativeByDay);
    EXPECT_EQ(paid->entry, Panel()->activity_CumulativePayment);
    EXPECT_EQ(paid->label, Panel()->lbl_Activity_CumulativePayment);
    EXPECT_EQ(paid->pip, Panel()->activityPip_CumulativePayment);
    const std::optional<MysteryBoxManager::HudParts> draw = MysteryBoxManager::HudEntry();
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->button, Panel()->activity_MysteryBox);
    EXPECT_EQ(draw->countdown, Panel()->lbl_Activity_MysteryBox);
    EXPECT_EQ(Component_Kivo_VictoryChestsEntryButton::HudButton(), Panel()->victoryChestsInventory);

    OwnPlayerId::Set("uid_from_a_board");
    EXPECT_EQ(OwnPlayerId::Get(), std::optional(CommonUISystem::Instance()->UID_Myself()));
    EXPECT_FALSE(OwnPlayerId::Get()->empty());
}

// A gem fountain made in the camp is the one that the HUD's shared spot drives and that a touch in the camp collects.
TEST_F(HudInPlay, AGemFountainMadeIsTheHudsFountain) {
    const Ref<Component_MonthlyCardGems> fountain =
        SceneObject::Create("Fountain")->AddComponent<Component_MonthlyCardGems>();
    EXPECT_EQ(HUDButtonSpotManager::Instance()->DailyGemsInCampFountain, fountain);
    ASSERT_TRUE(Component_MonthlyCardGems::InCamp);
    EXPECT_EQ(Component_MonthlyCardGems::InCamp(), fountain);
}

// A kind found for the first time brings the HUD's shared spot up to date: a pass's gems that came due since it was
// last looked at (today's were taken, then the day turned) show their button at once.
TEST_F(HudInPlay, AKindFoundShowsTheButtonOfGemsThatCameDue) {
    // The pass is the process's own: a game started after this one in the process must not find it.
    struct DropThePass {
        ~DropThePass() { DailyPass::Clear(); }
    } dropThePass;
    DailyPass::CRM_CreditDailyGemPack();
    Play("wait 1");
    const auto button = [] {
        const Ref<SceneObject> object = Component_Kivo_DailyPassHudButton::ButtonObj();
        return object && object->IsActiveSelf();
    };
    ASSERT_FALSE(DailyPass::HasGemsToCollectToday());
    ASSERT_FALSE(button());

    DailyPass::Debug_SetTodayAsNotCollected();
    Play("wait 1");
    ASSERT_FALSE(button());
    Play("clear\n put Dragon_Grass_4_Root 7 25\n wait 0.1");
    EXPECT_TRUE(button());
}

// The live event holds its popups back while the screen of a scene change covers the game.
TEST_F(HudInPlay, TheEventsAskTheHudWhetherTheLoadingScreenCoversTheGame) {
    const Ref<SceneObject> screen = CommonUISystem::Instance()->uiPanel_loadPanel->LoadTransitionScreen;
    ASSERT_TRUE(screen && ZoEventManager::LoadTransitionShowing);
    const bool was = screen->IsActiveSelf();
    screen->SetActive(true);
    const bool covered = ZoEventManager::LoadTransitionShowing();
    screen->SetActive(false);
    const bool uncovered = !ZoEventManager::LoadTransitionShowing();
    screen->SetActive(was);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(uncovered);
}

} // namespace
