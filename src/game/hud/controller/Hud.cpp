/*
 * Answers the HUD's questions and opens its panels by forwarding to the managers that hold the
 * state. Nothing is stored here, so an answer is only good for the moment it is asked. A missing
 * level, camera or timer service is turned into a plain answer, but TowerConfig and
 * ShowEventNotice expect their caller to have checked first.
 */
#include "game/hud/controller/Hud.h"

#include "game/core/data/FogGroupID.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/fog/Component_FogArea.h"

namespace Hud {

bool IsPending(TutorStep step) {
    return UI_TutorManager::GetTutorState(step);
}

bool IsTutoring() {
    return UI_TutorManager::AnyTutoring();
}

bool IsShowingSomething() {
    if (IsTutoring() || TomeTip::AnyTutorialShowing() || Component_FogArea::AnyClearing())
        return true;
    using enum CameraStateID;
    const Ref<CameraManager> camera = CameraManager::Instance();
    // Without a camera manager the state counts as Idle, which is none of the four moving states
    // below, so the answer is false.
    const CameraStateID state = camera ? camera->CurrentState() : Idle;
    return state == GlideToFollowTarget || state == JumpToObject || state == JumpToPosition || state == GlideToPosition;
}

bool HasWon(const std::string& levelID) {
    return LevelDataManager::EverCompleted(levelID);
}

// An index without active level data counts as not won, so a gate such as HasWon(7) stays closed.
bool HasWon(int levelIndex) {
    const auto level = LevelManager::GetActiveLevelData(levelIndex);
    return level && level->EverCompleted();
}

bool HasWonFirstLevel() {
    return LevelDataManager::HasWonFirstLevel();
}

bool IsFogGoalComplete(FogGroupID group) {
    return GoalManager::IsFogGoalComplete(group);
}

bool InOrdinaryLevel() {
    return PlayState::InAwayLevel() && !PlayState::InAnEventArea();
}

// A missing timer service is treated the same as one whose time is dirty.
bool IsOffline() {
    const auto timers = ZoServices::GetTimerService();
    return !timers || timers->isDirty();
}

// The call fills level through its parameter, but the value is passed on only if the call returns
// true, so callers can rely on testing the pointer.
Shared<TumlinsTowerShowLevel> TowerLevel() {
    Shared<TumlinsTowerShowLevel> level;
    return TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(PlayState::CurrentLevelID(), level) ? level : nullptr;
}

// The level is dereferenced at once, so a null result from TowerLevel() must be ruled out before
// calling.
Shared<TumlinsTowerCloudConfig> TowerConfig(const Shared<TumlinsTowerShowLevel>& level) {
    return TumlinsTowerServer::TumlinsTowerCloudConfigMap.Get(level->eventID);
}

std::string TwoUnits(TimeSpan span) {
    return UIGlobal::GetFormatTime_BySecond_TwoUnit(span);
}

std::string ThreeUnits(TimeSpan span) {
    return UIGlobal::GetFormatTime_BySecond_ThreeUnit(span);
}

Shared<UIPanelDataBase> Panel(const std::string& key, UIShowLayer layer) {
    return MakeShared<UIPanelDataBase>(key, layer);
}

void Show(const std::string& key, UIShowLayer layer) {
    UIManager::Instance()->ShowUI(Panel(key, layer));
}

void Queue(const std::string& key, UIShowLayer layer) {
    UIManager::Instance()->AddToWaitShowList(Panel(key, layer));
}

// With nothing open the panel is shown at once. With another open it is queued, unless its key is
// already waiting, so repeated calls do not pile up copies in the list.
void ShowOrQueue(const std::string& key, UIShowLayer layer) {
    if (!UIManager::Instance()->HasUIShow())
        Show(key, layer);
    else if (!UIManager::Instance()->HasUIShowDataInWaitList(key))
        Queue(key, layer);
}

void ShowNotice(const std::string& titleKey, const std::string& bodyKey) {
    UIManager::Instance()->OpenUIPanel(UIPanelData_CommonPopupSmall::Notice(titleKey, bodyKey),
                                       UIShowLayer::PopupFront);
}

// Reads the event's name through eventDefinition without a null test, so call it only while a live
// event is defined.
void ShowEventNotice(const std::string& bodyKey, UIShowLayer layer, Action<> closed) {
    const std::string title =
        Format(ScriptLocalization::Get("Script/Event_Title"), ZoEventManager::eventDefinition->EventName());
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(title, ScriptLocalization::Get(bodyKey),
                                                                          ScriptLocalization::Get("Script/Button_Okay"),
                                                                          true, std::move(closed), layer));
}

} // namespace Hud
