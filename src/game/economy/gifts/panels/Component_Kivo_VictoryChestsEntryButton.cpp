/*
 * Draws the chest room's HUD button from VictoryChestManager's slots and opens the room when it is
 * pressed. Build makes the pictures of each slot and subscribes to the server time; while the
 * entry is enabled it also follows UpdatedChests, and Update redraws it along with the countdown.
 * The static calls reach the entry through HudButton and decide whether it shows. Show it through
 * ShowChestHUD rather than by SetActive alone, because that call also sets isButtonActive and
 * raises OnDepthChosen.
 */
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelDataManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"

Ref<Component_Kivo_VictoryChestsEntryButton> Component_Kivo_VictoryChestsEntryButton::Build(const UiNode& button) {
    const auto entry = button.Add<Component_Kivo_VictoryChestsEntryButton>();
    const auto slots = button.Row("Slots").Gap(2).At(0, 40);
    // Each of the three lists gets one picture a slot, in slot order, so index k in them matches
    // chestsInventory[k] in UpdateStatus.
    for (int k = 0; k < VictoryChestManager::chestCount; ++k) {
        const auto slot = slots.Box("Slot" + ToText(k), 36, 36);
        entry->m_victoryChestsIdleLocked.push_back(slot.Image("Locked", "ChestRoom_Pip_Locked", 34).Hidden());
        entry->m_victoryChests_Unlocking.push_back(slot.Image("Unlocking", "ChestRoom_Pip_Unlocking", 34).Hidden());
        entry->m_victoryChestsReady.push_back(slot.Image("Ready", "ChestRoom_Pip_Ready", 34).Hidden());
    }
    const UiNode bar = button.ProgressBar("Timer", 136, 30).At(0, -56).Hidden();
    entry->slider = bar;
    entry->labelTimer = entry->slider->label;
    // Both labels stand where the bar stands, so UpdateStatus and Update must keep it to one of
    // the three at a time.
    entry->labelNew = button.Number("New").Term("ScreenUI/ChestRoot/New").FontSize(24).At(0, -56).Hidden();
    entry->labelReady = button.Number("Ready").Term("ScreenUI/ChestRoot/Ready").FontSize(24).At(0, -56).Hidden();
    button.OnClick(Bind(entry, &Component_Kivo_VictoryChestsEntryButton::Event_Pressed));
    // Subscribed here and not in OnEnable, so that an entry which is switched off still hears the
    // time and can be shown again.
    TimerService::OnGetServerTime.Add(entry, &Component_Kivo_VictoryChestsEntryButton::OnServerTime);
    return entry;
}

void Component_Kivo_VictoryChestsEntryButton::OnDestroy() {
    TimerService::OnGetServerTime.RemoveAll(this);
    VictoryChestManager::UpdatedChests.RemoveAll(this);
}

// ShowChestHUD hides the entry while the remote time is dirty, so each answer from the server has
// to try again. The flag passed in is not used.
void Component_Kivo_VictoryChestsEntryButton::OnServerTime(bool) {
    if (PlayState::InAHomeArea())
        ShowChestHUD(false, false);
}

// This can turn the entry off but does not turn it on; a true result says that it may show, not
// that it does.
bool Component_Kivo_VictoryChestsEntryButton::CheckActiveState() {
    const bool active = VictoryChestManager::FeatureIsActive() && LevelDataManager::UnlockedRewardsYet();
    if (!active)
        Object()->SetActive(false);
    return active;
}

void Component_Kivo_VictoryChestsEntryButton::OnEnable() {
    // An entry that has just been turned off must not go on to subscribe, or it would keep
    // listening while hidden.
    if (!CheckActiveState())
        return;
    VictoryChestManager::UpdatedChests.Add(this, &Component_Kivo_VictoryChestsEntryButton::UpdateStatus);
    UpdateStatus();
}

void Component_Kivo_VictoryChestsEntryButton::OnDisable() {
    VictoryChestManager::UpdatedChests.RemoveAll(this);
}

void Component_Kivo_VictoryChestsEntryButton::UpdateStatus() {
    if (!CheckActiveState())
        return;
    bool anyUnlocking = false;
    bool anyReady = false;
    bool anyLocked = false;
    for (int k = 0; k < VictoryChestManager::chestCount; ++k) {
        const VictoryChestVO& slot = VictoryChestManager::chestsInventory[k];
        const bool filled = slot.IsNotEmpty();
        // A filled slot is in exactly one of three states: not started is locked, started is
        // unlocking, and started with its time up is ready. An empty slot shows none of them.
        const bool ready = filled && slot.m_hasStartedUnlocking && slot.IsReady();
        const bool unlocking = filled && slot.m_hasStartedUnlocking && !ready;
        const bool locked = filled && !slot.m_hasStartedUnlocking;
        m_victoryChestsReady[k]->SetActive(ready);
        m_victoryChests_Unlocking[k]->SetActive(unlocking);
        m_victoryChestsIdleLocked[k]->SetActive(locked);
        anyUnlocking |= unlocking;
        anyReady |= ready;
        anyLocked |= locked;
    }
    // The countdown outranks "ready", which outranks "new". With one chest ready and one
    // unlocking, neither label shows; with one ready and two locked, "ready" does.
    labelNew->Object()->SetActive(!anyUnlocking && !anyReady && anyLocked);
    labelReady->Object()->SetActive(!anyUnlocking && anyReady);
}

void Component_Kivo_VictoryChestsEntryButton::Update() {
    UpdateStatus();
    // UpdateStatus may have turned the entry off a moment ago, so this is tested after it.
    if (!Object()->IsActiveInHierarchy())
        return;
    if (const auto unlocking = VictoryChestManager::GetChestCurrentlyUnlocking()) {
        slider->Object()->SetActive(true);
        labelTimer->SetText(unlocking->GetFormattedTimeRemaining());
        slider->SetValue(unlocking->GetRemainingTimePercentage() + 0.01f);
        wasJustUnlocking = true;
        return;
    }
    slider->Object()->SetActive(false);
    labelTimer->SetText("");
    slider->SetValue(0);
    // The exchange clears the flag as it reads it, so the sound plays once, in the first update
    // after the countdown has gone.
    if (std::exchange(wasJustUnlocking, false))
        AudioManager::Play(AudioManager::SFX_VictoryChest_TimerHitsZero);
}

void Component_Kivo_VictoryChestsEntryButton::Event_Pressed() {
    // ShowChestHUD clears this flag when the entry is shown inside a level, where it is to be seen
    // but not pressed.
    if (isButtonActive)
        UIManager::Instance()->OpenUIPanel(kRoomPanel, UIShowLayer::Normal, ShowUIType::RemoveAll);
}

Ref<Component_Kivo_VictoryChestsEntryButton> Component_Kivo_VictoryChestsEntryButton::Current() {
    // Calling an empty std::function throws, so the HUD's answer is asked for only once it has
    // been set.
    return HudButton ? HudButton() : Ref<Component_Kivo_VictoryChestsEntryButton>();
}

void Component_Kivo_VictoryChestsEntryButton::Hide() {
    if (const auto button = Current())
        button->Object()->SetActive(false);
}

void Component_Kivo_VictoryChestsEntryButton::ShowChestHUD(bool shouldShowInLevel, bool showFront) {
    const auto button = Current();
    if (!button)
        return;
    // The entry hides while the remote time is dirty, while the feature or the rewards are locked,
    // and in an away level unless the caller asks for it there.
    if (ZoServices::GetTimerService()->IsRemoteTimeDirty() || !VictoryChestManager::FeatureIsActive() ||
        !LevelDataManager::UnlockedRewardsYet() || (!shouldShowInLevel && PlayState::InAwayLevel())) {
        Hide();
        return;
    }
    button->Object()->SetActive(true);
    OnDepthChosen.Raise(showFront);
    isButtonActive = !shouldShowInLevel;
    if (PlayState::InAHomeArea() && button->CheckActiveState() &&
        UI_TutorManager::GetTutorState(TutorStep::Tip_UnlockChest) && !UI_TutorManager::AnyTutoring())
        UIManager::Instance()->TryShowTipActionWithoutUI(false, &Component_Kivo_VictoryChestsEntryButton::RunTip);
}

void Component_Kivo_VictoryChestsEntryButton::RunTip() {
    // The tip points at the entry, so it waits until no panel covers the camp; by then it may have been taught.
    const auto button = Current();
    if (!button || !button->Object()->IsActiveInHierarchy() || !PlayState::InAHomeArea() ||
        !UI_TutorManager::GetTutorState(TutorStep::Tip_UnlockChest) || UI_TutorManager::AnyTutoring())
        return;
    // Set before the tutorial starts, so that its first step already finds the flag.
    PlaySession::Current()->isTutoringUnlockChest = true;
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_UnlockChest);
}

void Component_Kivo_VictoryChestsEntryButton::RefreshMainPanelChestBtn() {
    if (VictoryChestManager::FeatureIsActive() && LevelDataManager::UnlockedRewardsYet())
        ShowChestHUD(false, false);
    else
        Hide();
}

Ref<SceneObject> Component_Kivo_VictoryChestsEntryButton::GetChestTransform() {
    const auto button = Current();
    return button ? button->Object() : Ref<SceneObject>();
}
