/*
 * Runs a pair of buttons that float over a creature home in the world. The home gets its control
 * through the MakeSleepControl hook set at start up, and from then on Update follows the home,
 * greys out buttons that have nothing to act on, and removes the control when the home is gone.
 * Waking concerns the attached home, while sending to sleep concerns the creatures of the whole
 * level.
 */
#include "game/creatures/homes/panels/Component_DragonSleepControl.h"

#include "game/core/assets/PrefabDB.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/world/board/Board.h"
#include "game/world/meters/Component_ProgressMeter.h"

REGISTER_PANEL("Kivo_DragonSleepControl", Component_DragonSleepControl);
AT_START_UP((
    Component_MonsterHome::MakeSleepControl =
        [](Ref<Component_MonsterHome> home, float heightToTop) {
            // The control hangs under the world UI root and not under the home, so it neither
            // moves nor dies with it; Update has to do both.
            const Ref<SceneObject> made =
                Templates::Instantiate(PrefabDB::kPrefabName_DragonSleepControl, Board::InWorldUIRoot());
            const auto control = made->GetComponent<Component_DragonSleepControl>();
            control->PositionOffset.y = heightToTop;
            control->AttachTo(home);
            return made;
        },
    true));

void Component_DragonSleepControl::Build(PanelBuilder<Component_DragonSleepControl>& ui) {
    constexpr float kRoomForSleepBar = 130;
    const auto column = ui.FitContent().Pivot(Side::Bottom).Column();
    const auto buttons = column.Row("Buttons");
    // An empty row under the buttons. The pivot is at the bottom, so it lifts them 130 units clear
    // of the control's position.
    column.Row("RoomForSleepBar").Height(kRoomForSleepBar);
    ui->ButtonWake = buttons.IconButton("ButtonWake", "Icon_Clock", &Component_DragonSleepControl::OnWake, 140);
    ui->ButtonForceSleeping =
        buttons.IconButton("ButtonForceSleeping", "Icon_Sleep", &Component_DragonSleepControl::OnForceSleeping, 140);
}

// Returns a fresh list, so OnForceSleeping can change states while it walks the result.
std::vector<Ref<Monster>> Component_DragonSleepControl::GetNonSleepers() {
    return Lists::Where(Monster::Monsters,
                        [](Ref<Monster> monster) { return monster->MonsterState != MonsterStateID::Sleep; });
}

void Component_DragonSleepControl::AttachTo(Ref<Component_MonsterHome> target) {
    _target = target;
    Object()->SetLocalScale(Component_ProgressMeter::k_KivotoWorldProgressMeterScale);
}

void Component_DragonSleepControl::Update() {
    if (!_target) {
        Destroy(Object());
        return;
    }
    Object()->SetPosition(_target->Object()->Position() + PositionOffset);
    ButtonWake->SetInteractable(!_target->Sleepers.empty() || !_target->Relaxers.empty());
    ButtonForceSleeping->SetInteractable(!GetNonSleepers().empty());
}

void Component_DragonSleepControl::OnWake() {
    for (const Ref<Monster>& monster : Monster::ActiveMonsters)
        if (monster->InAHome() && monster->ActionTarget() == _target->m_drawnObject)
            monster->SetToIdle();
    const auto& appointment = _target->sleepAppointmentFinishTime;
    // Taken before the sleepers are woken, while the appointment still describes their sleep. A
    // sleep of 3600 seconds with 600 left gives 3000; without an appointment it is 0.
    const float secondsSlept = appointment ? _target->SleepSeconds() - appointment->SecondsLeft() : 0;
    const int woken = _target->WakeAllSleepers();
    AudioManager::Play(AudioManager::SFX_ForceDragonsWakeUp);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_WakeTest_WakeButton);
    ZoAnalyticsHelper::SendManualWakeEvent(woken, secondsSlept);
}

void Component_DragonSleepControl::OnForceSleeping() {
    // Gathered before the first ForceSleep, because afterwards these creatures would no longer
    // count as awake and the number reported below would be lost.
    const std::vector<Ref<Monster>> awake = GetNonSleepers();
    for (const Ref<Monster>& monster : awake)
        monster->ForceSleep();
    UPushNotification::Instance()->SendPushMonsterWakeUP();
    AudioManager::Play(AudioManager::SFX_ForceDragonsGoToSleep);
    TomeTip::ShowGameTip(GameTipTypeID::Tip_WakeTest_SendToSleepButton);
    ZoAnalyticsHelper::SendManualSleepEvent(Lists::Count(awake));
}
