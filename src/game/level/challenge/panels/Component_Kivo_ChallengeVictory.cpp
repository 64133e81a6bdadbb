/*
 * Shows the reward of a won challenge stage, pays it out and closes. InitFromDefinition picks
 * m_stage, which stands for a reward still owed. PayReward and a successful doubling both empty
 * it, so the single copy is paid at most once however the panel goes away. Continue and a doubling
 * hide the buttons and close the panel after a delay, and OnHideBegin pays whatever is still owed
 * before it calls BringHomeMenuDone.
 */
#include "game/level/challenge/panels/Component_Kivo_ChallengeVictory.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"

namespace {
// Seconds between the click and the close. The doubled reward waits longer, which leaves time to
// see the icons move apart.
constexpr float kSingleRewardSeconds = 0.5f;
constexpr float kDoubleRewardSeconds = 2;
} // namespace

REGISTER_PANEL("Kivo/UIPanel_ChallengeVictory", Component_Kivo_ChallengeVictory);

void Component_Kivo_ChallengeVictory::Build(PanelBuilder<Component_Kivo_ChallengeVictory>& ui) {
    const UiNode body = ui.Dialog("Script/Challenge_Victory_Title");
    ui->TimeElapsedLabel = body.Countdown("TimeElapsed");
    const UiNode stage = body.Box("Reward", 640, 240);
    ui->DoubleParticleLocator = stage;
    // Both icons start at the same spot with this one hidden, so that PlayDoubleEffect can make
    // one icon seem to split in two.
    ui->DoubledDrawnObjectIcon = GameUi::Icon(stage, "Doubled", 220).At(0, 0).Hidden();
    ui->DrawnObjectIcon = GameUi::Icon(stage, "Icon", 220).At(0, 0);
    ui->RewardDescription = body.Heading("", "RewardName");
    ui->RewardSubdescription = body.Small("", "RewardPower");

    const UiNode buttons = body.Row("Buttons");
    ui->m_buttons = buttons;
    buttons.Button("Continue", "Script/Challenge_Continue", &Component_Kivo_ChallengeVictory::OnOKClicked);
    ui->DoubleBtn = buttons.PriceButton("Double", &Component_Kivo_ChallengeVictory::OnDoubleRewardsClicked);
}

void Component_Kivo_ChallengeVictory::InitPanel() {
    PopupUIBase::InitPanel();
    // No tween time is needed, as both popup routines below finish without waiting.
    SetCustomTweenTime(0, 0);
}

// The panel appears and goes at once.
Routine Component_Kivo_ChallengeVictory::ShowPopupTween() {
    ShowAtRest();
    co_return;
}

Routine Component_Kivo_ChallengeVictory::HidePopupTween() {
    Object()->SetActive(false);
    co_return;
}

void Component_Kivo_ChallengeVictory::InitFromDefinition(const Shared<ModalDialogDefinition>&) {
    const Shared<LevelData> level = PlayLevel::CurrentLevelData();
    const Shared<Level> play = PlayLevel::ActiveLevel();
    // A running level knows which stage is being played, so it is asked first. The level data
    // answers only when no level is active, and without level data there is no stage.
    m_stage = !level ? nullptr : play ? play->ChallengeStageInPlay() : level->GetChallengeV2Data();
    // With nothing to give, m_stage is emptied so that PayReward, which reads stage->Reward, skips
    // it. The panel then closes by itself after half a second.
    if (!m_stage || !m_stage->Reward) {
        m_stage = {};
        ReturnToMapAfter(kSingleRewardSeconds);
        return;
    }

    const Ref<ChallengeLevelController> clock = ChallengeLevelController::Instance();
    AudioManager::Play(AudioManager::SFX_ShowChallengeRewards);
    ZoAnalyticsHelper::SendChallengeFunnelEvent(level->LevelID, "victory", clock->TimeLeftInSeconds());
    const Shared<MatchObjectDefinition> reward = m_stage->Reward;
    DrawnObjectIcon->Show(reward->PrefabName);
    RewardDescription->SetText(reward->Name());
    // The power line is for monsters only. Its text is set in either case but stays hidden for
    // other rewards.
    SetActive(RewardSubdescription, reward->IsAMonsterDef());
    RewardSubdescription->SetText(Concat(reward->DragonPower, ScriptLocalization::Get("UI/Challenge/TumlinPower")));
    // A negative total is shown as zero.
    TimeElapsedLabel->SetText(Component_Kivo_LevelTimer::FormatTimeSpan(std::max(clock->TotalTimeTaken(), 0.f)));
    DoubleBtn->SetCaption(ScriptLocalization::Get("Script/Challenge_Double"));
    GameUi::SetPrice(DoubleBtn, CurrencyID::Premium, m_stage->RewardDupeCostGems);
}

// Must stay paired with the opposite call in OnHideBegin.
void Component_Kivo_ChallengeVictory::OnShowBegin() {
    CommonUISystem::MainPanel()->SetPremiumBtnDepth(true, true);
}

// However the panel is closed, the reward is paid and the level ends.
void Component_Kivo_ChallengeVictory::OnHideBegin() {
    CommonUISystem::MainPanel()->SetPremiumBtnDepth(false, true);
    // Does nothing after Continue or a successful doubling. It matters when the panel is closed in
    // another way, or when the purchase did not go through.
    PayReward();
    // The level may be gone or in another state by now, and then it is not called.
    if (const Shared<Level> level = PlayLevel::ActiveLevel(); level && level->State() == LevelStateID::Complete)
        level->BringHomeMenuDone();
}

// One copy of the stage's reward sent home, unless the doubled reward has been bought.
void Component_Kivo_ChallengeVictory::PayReward() {
    // The exchange empties m_stage before paying, so a later call finds null and adds no second
    // copy.
    if (const Shared<ChallengeLevelData> stage = std::exchange(m_stage, {}))
        SaveLoad::AddItemToSavedBringHomeRewards(stage->Reward->PrefabName);
}

// The reward is saved at the click, not half a second later when the panel closes.
void Component_Kivo_ChallengeVictory::OnOKClicked() {
    PayReward();
    ReturnToMapAfter(kSingleRewardSeconds);
}

void Component_Kivo_ChallengeVictory::OnDoubleRewardsClicked() {
    // Empty once the reward has been paid or doubled, so there is nothing left to double.
    if (!m_stage)
        return;
    // Too few gems leave the buttons in place and the reward still owed, so the player can try
    // again or take the single copy.
    if (!Currencies::CanAfford(CurrencyID::Premium, m_stage->RewardDupeCostGems)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        Currencies::ReportShortfall(CurrencyID::Premium);
        return;
    }
    // Has to come before the purchase: the effect reads m_stage->Reward, and a successful purchase
    // empties m_stage.
    PlayDoubleEffect();
    // After a purchase the empty m_stage keeps OnHideBegin from adding a single copy on top. If
    // the purchase fails, m_stage stays and the single copy is paid at the close.
    if (Purchases::BuyDoubleChallengeReward(*m_stage))
        m_stage = {};
    ReturnToMapAfter(kDoubleRewardSeconds);
}

// Moves the two icons from the centre to 170 and -170 within 0.2 seconds. Needs m_stage to be set.
void Component_Kivo_ChallengeVictory::PlayDoubleEffect() {
    constexpr float kSpread = 170;
    constexpr float kSpreadSeconds = 0.2f;
    SetActive(DoubledDrawnObjectIcon, true);
    DoubledDrawnObjectIcon->Show(m_stage->Reward->PrefabName);
    Tweens::MoveToX(DoubledDrawnObjectIcon->Object(), kSpread, kSpreadSeconds).SetEase(Ease::InOutQuad);
    Tweens::MoveToX(DrawnObjectIcon->Object(), -kSpread, kSpreadSeconds).SetEase(Ease::InOutQuad);
    AudioManager::Play(AudioManager::SFX_Challenge_DoubleReward);
    Tween::ShakeCamera(2.f);
    Globals::CreateParticlesOverUI("ParticleRoot_StarSlam", DoubleParticleLocator, DoubleParticleLocator->Object());
}

void Component_Kivo_ChallengeVictory::ReturnToMapAfter(float seconds) {
    // Hidden for the whole delay, so that a second click cannot pay, buy or schedule another
    // close.
    m_buttons->SetActive(false);
    Tweens::DelayedCall(seconds, [this] { ClickCloseBtnEvent(); }, Object());
}
