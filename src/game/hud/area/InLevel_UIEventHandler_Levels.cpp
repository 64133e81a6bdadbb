/*
 * Takes a level through its stages on the HUD side: the start of a challenge, the way out of a
 * level and the choice of rewards to bring home after a win. A challenge goes from intro to an
 * optional shop hint, then to an optional tip and at last the countdown, each stage starting the
 * next through a callback. After a win, the bring-home steps end in a routine that gives control
 * back to the active level. The rest are short handlers for HUD buttons, fireworks and load
 * screens. The flag _isChallengeLevel decides between the two kinds of play in several of them.
 */
#include "game/hud/area/InLevel_UIEventHandler.h"

#include "game/core/debug/ConsoleSwitches.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeCountdown.h"
#include "game/level/challenge/panels/Component_Kivo_ModalChallengeIntro.h"
#include "game/level/challenge/panels/Modal_ChallengeExit.h"
#include "game/level/panels/Component_Kivo_BringHomeMenu.h"
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/dialogs/UIPanel_Loading.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/Toast.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// Each step is sent with the level's ID and the time left on the challenge controller, so the
// controller must be set up before the first report.
void ReportChallengeStep(const std::string& step) {
    ZoAnalyticsHelper::SendChallengeFunnelEvent(PlayState::CurrentLevelID(), step,
                                                ChallengeLevelController::Instance()->TimeLeftInSeconds(),
                                                VorivTumlinsAppConfig::CHALLENGE_LEVELS_OPTIONAL());
}

void SaveRewardsToBringHome(const Shared<SaveData_BringHome>& record) {
    // The level is marked as well as the record written, so that the running level knows its
    // rewards are on file. Without an active level just the record is saved.
    if (const auto level = PlayLevel::ActiveLevel())
        level->RewardsSavedToFile = true;
    ZoSaveLoad::SaveBringHomeData(record);
}

} // namespace

void InLevel_UIEventHandler::StartChallenge(const Shared<LevelData>& data) {
    // Comes first because the "start" report below reads the time left from this controller.
    ChallengeLevelController::Instance()->Init(data->GetChallengeV2Data()->TimeLimit(), false);
    UIManager::Instance()->OpenUIPanel(
        MakeShared<ModalDialogDefinition_ChallengeIntro>(Bind(this, &InLevel_UIEventHandler::OnChallengeIntroClose)),
        UIShowLayer::Normal);
    ReportChallengeStep("start");
}

void InLevel_UIEventHandler::OnChallengeIntroClose() {
    // The shop's hint of a round that ran low opens here, before this round's clock starts, and never during a round.
    const auto challenge = ChallengeLevelController::Instance();
    // A true result means that a hint was shown and that its callback will start the countdown.
    // Going on here as well would start it twice.
    if (_isChallengeLevel && challenge->ShowDueShopHint(Bind(this, &InLevel_UIEventHandler::StartChallengeCountdown)))
        return;
    StartChallengeCountdown();
}

void InLevel_UIEventHandler::StartChallengeCountdown() {
    // The countdown is built now but parked in this field until OnTomeTipFinish opens it. It is
    // given one more than the stars on display: with 2 stars it gets 3.
    _waitingForTutorialComplete =
        MakeShared<ModalDialogDefinition_ChallengeCountDown>(PlayLevel::CurrentLevelData()->DisplayStars() + 1);
    const Action<> tipThenCountdown = Bind(this, [this] {
        // False means there is no tip to wait for, so the countdown opens at once. True leaves it
        // parked until OnTomeTipFinish is called.
        if (const auto level = PlayLevel::ActiveLevel(); level && !level->ShowLevelStartTipAndStartMusic())
            OnTomeTipFinish();
    });
    // The intro is still sliding out as it calls this, and a tip asked for while a panel shows waits for the panels
    // to go without saying so: a challenge asks for its stage's tip once they have gone, so that the countdown waits
    // for it. The timed merge's run has no tip, and its countdown opens at once.
    if (_isChallengeLevel)
        UIManager::Instance()->TryShowTipActionWithoutUI(false, tipThenCountdown);
    else
        tipThenCountdown();
}

void InLevel_UIEventHandler::OnTomeTipFinish() {
    // The exchange empties the field as it reads it, so a second call, or one with no countdown
    // parked, opens nothing.
    if (const auto countdown = std::exchange(_waitingForTutorialComplete, {}))
        UIManager::Instance()->OpenUIPanel(countdown, UIShowLayer::Normal);
}

void InLevel_UIEventHandler::ShowBuyTimePopup() {
    if (!_isChallengeLevel)
        return;
    const auto challenge = ChallengeLevelController::Instance();
    // Both answers go straight to the challenge controller, which owns the clock; this class keeps
    // no state for the purchase.
    UIManager::Show(ModalDialogDefinition::Create("Kivo/UIPanel_BuyMoreTime")
                        ->SetCallbacks(Bind(challenge, &ChallengeLevelController::OnExtraTimePurchased),
                                       Bind(challenge, &ChallengeLevelController::OnExtraTimeCancelled))
                        ->SetAD(true, ADRewardType::LevelTime));
    ReportChallengeStep("add_time");
}

void InLevel_UIEventHandler::ShowChallengeExit() {
    // Offers three ways on: buy items, get more time or leave anyway. The report below counts the
    // player as stuck when the dialog is requested, whichever one is picked.
    UIManager::Instance()->ShowUI(
        MakeShared<ChallengeExitDefinition>(Bind(this, &InLevel_UIEventHandler::OnBuyItemsClicked_ChallengeExit),
                                            Bind(this, &InLevel_UIEventHandler::OnGetMoreTimeClicked_ChallengeExit),
                                            Bind(this, &InLevel_UIEventHandler::ExitAnyway)));
    ReportChallengeStep("stuck");
}

void InLevel_UIEventHandler::OnBuyItemsClicked_ChallengeExit() {
    UberShopSystem::OpenUberShop();
}

void InLevel_UIEventHandler::LevelOptionsButtonClicked(bool challengePurchaseRejected) {
    // In a challenge the button leads to the exit dialog first. Once the player has turned the
    // purchase down, the flag is true and the ordinary options open, as they do in other levels.
    if (_isChallengeLevel && !challengePurchaseRejected)
        return ShowChallengeExit();
    BouncingArrow::Disable(HelpArrowTypeID::ExitLevel);
    CampOptionsButtonClicked();
}

void InLevel_UIEventHandler::CampOptionsButtonClicked(bool) {
    ZoAnalyticsHelper::SendUIEvent("InLevel", "LevelOptionsButton");
    Hud::Show("Kivo/UIPanel_LevelOption", UIShowLayer::Popup);
}

// Ends in one of three ways: the victory panel for a challenge, a direct finish when there is
// nothing to choose, or the bring-home menu. The headline banner goes in all three cases.
void InLevel_UIEventHandler::SetUpBringHomeMenuState() {
    const auto hud = CommonUISystem::Instance();
    const auto victory = hud->uiPanel_LevelComplete;
    victory->Headline_LevelCompleteBanner->SetActive(false);
    if (_isChallengeLevel) {
        victory->tapToContinue->SetActive(false);
        // Closing by a tap outside is switched off, so the player has to leave through the panel
        // itself.
        return UIManager::Show(ModalDialogDefinition::Create("Kivo/UIPanel_ChallengeVictory")
                                   ->SetExternalTapClose(false)
                                   ->SetObscureScreen(false),
                               ShowUIType::ReplaceFirst);
    }
    victory->bg->GetComponent<Component_Kivo_UITransition>()->Hide();
    if (!ShouldShowBringHomeMenu()) {
        // The menu was not opened, so it is not hidden either, and the routine just waits 0.1
        // seconds before telling the level.
        StartRoutine(FinishBringHome(0.1f, false));
        return;
    }
    hud->_bringHomeMenu->TriggerBringHomeMenu();
    hud->mainPanel->victoryChestsInventory->ShowChestHUD(true, true);
    hud->mainPanel->SetPremiumBtnDepth(false, true);
}

bool InLevel_UIEventHandler::ShouldShowBringHomeMenu() const {
    // Both are needed: a level that offers rewards to choose from, and a player who has unlocked
    // rewards.
    return PlayLevel::CurrentLevelData()->HasPickAndChooseRewards() && LevelDataManager::UnlockedRewardsYet();
}

void InLevel_UIEventHandler::DoneWithBringHomeMenuClicked() {
    constexpr const char* kFinishing = "FinishBringHome";
    // The routine's name serves as the lock: a second tap during the 0.32 seconds it waits would
    // otherwise save, track and finish again.
    if (Routines::IsRunning(this, kFinishing))
        return;
    ZoAnalyticsHelper::SendUIEvent("BringHomeMenu", "DoneWithBringHomeMenu");
    const auto menu = CommonUISystem::Instance()->_bringHomeMenu;
    // Read while the menu is still up, before HideMenu below.
    const auto record = menu->GetSaveDataObject();
    // Tells no record from an empty one: no record gives -1, a record without objects gives 0, and
    // one with three objects gives 3.
    Component_Kivo_LevelLootWorldButton::CurrentLevelRewardCount =
        record ? Lists::Count(record->m_drawnObjectsData) : -1;
    if (record)
        SaveRewardsToBringHome(record);
    menu->TrackSelectedPurchases();
    menu->HideMenu();
    // The menu's object is switched off 0.32 seconds after HideMenu was called, not in the same
    // moment, which leaves time for it to go.
    StartRoutine(FinishBringHome(0.32f, true), kFinishing);
}

Routine InLevel_UIEventHandler::FinishBringHome(float delay, bool hideMenu) {
    co_await RealSeconds(delay);
    if (hideMenu)
        CommonUISystem::Instance()->_bringHomeMenu->Object()->SetActive(false);
    // The level goes on from here, so every path past the bring-home stage outside a challenge has
    // to reach this routine.
    PlayLevel::ActiveLevel()->BringHomeMenuDone();
}

void InLevel_UIEventHandler::Ad_SaveBringHomeReward() {
    const auto record = MakeShared<SaveData_BringHome>();
    // The new record starts from the objects already stored, since saving it without them would
    // lose them. Two stored objects and the egg make three; with nothing stored the egg is alone.
    if (const auto stored = ZoSaveLoad::LoadBringHomeData())
        record->m_drawnObjectsData = stored->m_drawnObjectsData;
    // The definition is looked up by a name built from the random number: a 2 gives
    // "Mystery_Egg_2". A wider range needs definitions to match.
    const auto egg = DrawnObject::Create_SaveData(
        MatchObjectDefinition::GetDefinition("Mystery_Egg_" + ToText(Globals::RandomInt(1, 3))));
    egg->m_onTapCostPaid = true;
    record->m_drawnObjectsData.push_back(egg);
    // The level is the one being played now; the ID in the stored record is not carried over.
    record->BringLevelID = PlayState::CurrentLevelID();
    SaveRewardsToBringHome(record);
}

void InLevel_UIEventHandler::ShowVictoryAnimation(const std::string& victoryText) {
    Toast::ShowTip(victoryText, InfoTextColorID::Green, TextTypeID::Text);
    AudioManager::Play(AudioManager::SFX_MediumCelebration_7);
    Globals::PlayFireworks(3);
}

void InLevel_UIEventHandler::PlaySingleFirework(bool offset) {
    const auto firework = Globals::CreateFromPrefab("Other/FireworksFX");
    // The shift is added to the prefab's own position, from -2 to 2 across and from -1 to 3 in
    // height, so it leans upwards. If the prefab cannot be created, the sound still plays.
    if (firework && offset)
        firework->SetPosition(firework->Position() + Vec3{Globals::DecorRandom(-2, 2), Globals::DecorRandom(-1, 3)});
    AudioManager::Play(AudioManager::SFX_Bundle_ZizeAppear_Fireworks, BundlePlayTypeID::Random);
}

Routine InLevel_UIEventHandler::Co_PlayZizeFireworks() {
    PlaySingleFirework(false);
    // Makes three fireworks in all: one at once in its own place, then two shifted ones, each
    // after 0.2 to 0.4 seconds.
    for (int i = 0; i < 2; ++i) {
        co_await Seconds(Globals::DecorRandom(0.2f, 0.4f));
        // The player may have left during the wait, and the remaining fireworks belong to the
        // place that was left.
        if (!PlayState::InLevelOrHome())
            co_return;
        PlaySingleFirework(true);
    }
}

void InLevel_UIEventHandler::SetTumlinsTreeProgress(float sliderValue, const std::string& progress, int tier) {
    sprite_TumlinsTree_Front->SetValue(sliderValue);
    lbl_TumlinsTree_Progress->SetText(progress);
    lbl_TumlinsTree_Tier->SetText(ToText(tier));
    // Ends a tween still running on the label first, so that quick updates do not pile one shake
    // on another.
    Tweens::Stop(lbl_TumlinsTree_Progress->Object(), true);
    Tweens::ShakeScale(lbl_TumlinsTree_Progress->Object(), {0.3, 0.3}, 0.5f);
}

void InLevel_UIEventHandler::ShowLoadTransition(const std::string& loadingText) {
    CommonUISystem::Instance()->uiPanel_loadPanel->ShowLoadTransition(loadingText);
}

void InLevel_UIEventHandler::HideLoadTransition() {
    CommonUISystem::Instance()->uiPanel_loadPanel->HideLoadTransition();
}

void InLevel_UIEventHandler::ShowDragonBook() {
    // The arrow that pointed here has done its work once the button is pressed.
    BouncingArrow::Disable(HelpArrowTypeID::DragonBook);
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_TumlinsBook", UIShowLayer::Normal);
}

void InLevel_UIEventHandler::ShowAutoSort() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_AutoSort", UIShowLayer::Normal);
}

void InLevel_UIEventHandler::DevConsoleButtonClicked() {
    ZoAnalyticsHelper::SendUIEvent("InLevel", "DevConsoleButton");
    // Just raises a flag; the console is not opened from here.
    ConsoleSwitches::ShowConsoleButtonPressed = true;
}

void InLevel_UIEventHandler::ObjectInfoActionButtonClicked() {
    ZoAnalyticsHelper::SendUIEvent("InLevel", "ObjectInfo");
    CommonUISystem::MainPanel()->ObjectInfoBar->TryTriggerObjectAction();
}
