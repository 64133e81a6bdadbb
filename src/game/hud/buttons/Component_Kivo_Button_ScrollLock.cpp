/*
 * Lets the player lock the dragging of the camera with a HUD button and remembers the choice. The
 * saved state in the play session is the one source of truth: loading a level applies it, and a
 * press flips it. Both go through the same setter, which keeps the two lock images, the save and
 * the camera in step.
 */
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"

#include "game/core/play/PlaySession.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/animation/SmallAnimations.h"

void Component_Kivo_Button_ScrollLock::Init_LevelLoaded() {
    SetScrollLockState(PlaySession::Current()->ScrollLock_SavedState);
}

void Component_Kivo_Button_ScrollLock::SetScrollLockState(bool locked) {
    Obj_LockBright->SetActive(locked);
    // The two images are switched as a pair, so one of them shows at any time.
    Obj_LockDark->SetActive(!locked);
    // The lock is saved with the player.
    if (std::exchange(PlaySession::Current()->ScrollLock_SavedState, locked) != locked)
        SaveSet::Request();
    // Runs even when the state is unchanged, because on load the camera still has to be told.
    CameraManager::SetLocked(locked);
}

void Component_Kivo_Button_ScrollLock::StartShake() {
    if (shakeAnimComponent)
        shakeAnimComponent->EnableAnim();
}

void Component_Kivo_Button_ScrollLock::StopShake() {
    if (shakeAnimComponent)
        shakeAnimComponent->DisableAnim(false);
}

void Component_Kivo_Button_ScrollLock::Event_ButtonPressed() {
    ZoAnalyticsHelper::SendUIEvent("HUD", "ScrollLockButton");
    const bool locked = !PlaySession::Current()->ScrollLock_SavedState;
    SetScrollLockState(locked);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_ScreenDragLock);
    BouncingArrow::Disable(HelpArrowTypeID::ScrollLock);
    AudioManager::Play(locked ? AudioManager::SFX_OptionToggleOff : AudioManager::SFX_OptionToggleOn);
}
