#include "game/level/challenge/ChallengeLevelController.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/mover/MasterObjectMover.h"

namespace {
constexpr float kShopHintTimeFraction = 0.3f;
constexpr float kChallengeMusicFadeSeconds = 1;
constexpr int kMostPriceDoublings = 2;
bool ShopTipEverShown() {
    return !ChallengeLevelController::ShopTipEverShown || ChallengeLevelController::ShopTipEverShown();
}

bool IsLevelPlaying() {
    const Shared<Level> level = PlayLevel::ActiveLevel();
    return level && level->State() == LevelStateID::Playing;
}

bool IsScreenFree() {
    return IsLevelPlaying() && PlayLevel::ActiveLevel()->ActivePausers.empty() && !UIManager::Instance()->HasUIShow();
}
} // namespace

// The free boost is the player's, read with their record: a new player's camp, which loads none, has it still to use.
AT_START_UP(Engine::OnWorldEnd([] { ChallengeLevelController::hasReceivedFreeTimeBoost = false; }));

void ChallengeLevelController::OnLoad(const SaveData_PlayerData& playerData) {
    hasReceivedFreeTimeBoost = playerData.HasReceivedFreeTimeBoost;
}

void ChallengeLevelController::OnSave(SaveData_PlayerData& playerData) {
    playerData.HasReceivedFreeTimeBoost = hasReceivedFreeTimeBoost;
}

void ChallengeLevelController::Init(float totalTime, bool crazyVoriv) {
    totalTimeInSeconds = totalTime;
    isCrazyVoriv = crazyVoriv;
    if (timeLeftInSeconds < 0)
        timeLeftInSeconds = totalTime;
    OnClockShown.Raise(true);
    StartTimer();
}

void ChallengeLevelController::SetSavedData(float timeLeft, int numPurchases) {
    timeLeftInSeconds = timeLeft;
    numPurchasesMade = numPurchases;
}

void ChallengeLevelController::SetPaused(bool isPaused) {
    if (levelState != LevelState::Running && levelState != LevelState::Paused)
        return;
    levelState = isPaused ? LevelState::Paused : LevelState::Running;
    if (!isPaused && isCrazyVoriv)
        OnCrazyClockResumed.Raise();
}

void ChallengeLevelController::Deactivate() {
    OnClockShown.Raise(false);
    SetAsDisabled();
}

void ChallengeLevelController::Update() {
    if (levelState == LevelState::Disabled || levelState == LevelState::Intro)
        return;
    if (ShopTutorialState == TutorialState::ShowingGameTip)
        shopTipWaiting ? OpenWaitingShopTip() : UpdateShopTutorial();
    // The clock stands still while the shop lesson is up, so that reading it costs no time.
    const bool lessonShowing = ShopTutorialState != TutorialState::Disabled;
    if (levelState == LevelState::Running && IsLevelPlaying() && !lessonShowing)
        RunClock();
    OnClockTicked.Raise(timeLeftInSeconds, totalTimeInSeconds, levelState == LevelState::Paused || lessonShowing);

    // A hint that was dismissed without opening the shop must not leave the level standing still.
    const bool hintWasDismissed =
        ShopTutorialState == TutorialState::ShowShopButton && !UIManager::Instance()->HasUIShow();
    if (hintWasDismissed || (ShopTutorialState == TutorialState::ShopIsOpen && !MasterObjectMover::IsAShopShowing())) {
        ShopTutorialState = TutorialState::Disabled;
        OnShopHintOver.Raise();
        if (const Action<> then = std::exchange(afterShopHint, {}))
            then();
    }
}

void ChallengeLevelController::RunClock() {
    timeLeftInSeconds -= Time::Delta();
    if (timeLeftInSeconds < 0) {
        timeLeftInSeconds = 0;
        levelState = LevelState::Finished;
        if (isCrazyVoriv)
            OnCrazyClockOut.Raise();
        else
            StartRoutine(TimeUp());
    } else if (!isCrazyVoriv && timeLeftInSeconds <= totalTimeInSeconds * kShopHintTimeFraction &&
               !::ShopTipEverShown()) {
        // Opened now it would grey the board and take the drags of a player racing the clock: it waits for a round
        // that has not begun.
        shopHintDue = true;
    }
}

bool ChallengeLevelController::ShowDueShopHint(Action<> then) {
    if (!shopHintDue || isCrazyVoriv || ShopTutorialState != TutorialState::Disabled)
        return false;
    shopHintDue = false;
    if (::ShopTipEverShown())
        return false;
    // The tip opens once the card before it has gone; the clock stands still from here until the hint is closed.
    ShopTutorialState = TutorialState::ShowingGameTip;
    shopTipWaiting = true;
    afterShopHint = std::move(then);
    return true;
}

void ChallengeLevelController::OpenWaitingShopTip() {
    if (!IsScreenFree())
        return;
    shopTipWaiting = false;
    if (ShowShopTip && ShowShopTip())
        return;
    ShopTutorialState = TutorialState::Disabled;
    if (const Action<> then = std::exchange(afterShopHint, {}))
        then();
}

void ChallengeLevelController::UpdateShopTutorial() {
    if ((AnyLessonShowing && AnyLessonShowing()) || !IsScreenFree())
        return;
    ShopTutorialState = TutorialState::ShowShopButton;
    UIManager::Show(ModalDialogDefinition::Create("Kivo/UIPanel_UberShopTutorial")->SetExternalTapClose(false));
}

Routine ChallengeLevelController::TimeUp() {
    OnTimeUp.Raise();
    AudioManager::Play(AudioManager::SFX_Challenge_OutOfTime);
    if (const auto music = MusicManager::AudioPlayer())
        music->FadeOut(kChallengeMusicFadeSeconds);
    co_await Seconds(1);

    const bool sellsTime = PlayState::InAChallengeArea() && IsLevelPlaying();
    OnTimeUpBannerDone.Raise(sellsTime);
    if (sellsTime)
        OnMoreTimeOffered.Raise();
}

int ChallengeLevelController::GetTimeBoostCost() const {
    return hasReceivedFreeTimeBoost ? kFirstBoostCost << std::clamp(numPurchasesMade, 0, kMostPriceDoublings) : 0;
}

float ChallengeLevelController::GetTimeAwarded() const {
    return PlayLevel::CurrentLevelData()->ChallengeTimeLimitSecondsPurchase;
}

void ChallengeLevelController::AwardMoreTime(float additionalTimeInSeconds) {
    timeLeftInSeconds += additionalTimeInSeconds;
    StartTimer();
}

void ChallengeLevelController::GrantBoost(float seconds) {
    AwardMoreTime(seconds);
    AudioManager::Play(AudioManager::SFX_Challenge_TimeAdded);
    if (const auto music = MusicManager::AudioPlayer())
        music->FadeIn(kChallengeMusicFadeSeconds);
    const Shared<Level> level = PlayLevel::ActiveLevel();
    ++level->Data->TimesExitedWithoutEnd;
    ZoSaveLoad::SaveLevelData(level->GetSaveDataObject(), level->ID);
}

void ChallengeLevelController::OnExtraTimePurchased() {
    const int cost = GetTimeBoostCost();
    if (cost > 0 && !Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    // The levels stand below the economy's `Spend`, and spend through the wallet's own: one save holds the gems, the
    // count of boosts and the time.
    Currencies::Pay({.cost = cost, .spendType = EnumEconSpendType::BUY_TIME}, [this] {
        if (std::exchange(hasReceivedFreeTimeBoost, true))
            ++numPurchasesMade;
        GrantBoost(GetTimeAwarded());
        return true;
    });
}

// A round lost says so, and either way out of the notice leads back to the level's card for another try.
void ChallengeLevelController::OnExtraTimeCancelled() {
    if (!IsTimeUp() || !IsLevelPlaying())
        return;
    UIManager::Instance()->HideAllUI();
    const auto tryAgain = [] {
        if (!IsLevelPlaying())
            return;
        LevelManager::Instance()->opensLastLevelCard = true;
        PlayLevel::ActiveLevel()->SetState(LevelStateID::Resetting);
    };
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Hud/TimeUp"), ScriptLocalization::Get("Script/Challenge_Lost_Body"),
        UIBtnType::Green_Big, ScriptLocalization::Get("Script/Challenge_TryAgain"), tryAgain, tryAgain));
}
