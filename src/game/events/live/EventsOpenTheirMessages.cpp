#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/ui/framework/UIManager.h"

// The live event and the points event open the panels that an in-app message names of them, from the start of the
// program: nothing opens, and the message stays unshown, while the event is not there.
namespace {

// The live event of the event area, while the server's time is known.
Shared<ZoEventDefinition> LiveEventHere(bool needEventArea) {
    if ((needEventArea && !PlayState::InAnEventArea()) || !TimeSystem::IsGetServerSuccess())
        return {};
    return ZoEventManager::GetCurrentEvent();
}

void OpenEventPack(const std::string& ui, const Action<>& markShown) {
    const auto event = LiveEventHere(true);
    if (!event)
        return;
    markShown();
    if (event->GetEventState() != ZoEventState::Live)
        return;
    if (ui == "eventpack")
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_Activity_MoonEventPack", UIShowLayer::Popup,
                                           ShowUIType::AddFirst);
    else
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_Activity_MoonColorBubble", UIShowLayer::Normal,
                                           ShowUIType::AddFirst);
}

void OpenPointsEvent(const std::string&, const Action<>& markShown) {
    if (!TimeSystem::IsGetServerSuccess() || !ActivitySystem_FindTreasure::Instance()->OpenPointsActivity())
        return;
    markShown();
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_FindTreasure>(0), UIShowLayer::Normal);
}

void OpenBigEvent(const std::string&, const Action<>& markShown) {
    const auto event = LiveEventHere(false);
    if (!event)
        return;
    markShown();
    if (event->GetEventState() == ZoEventState::Live)
        UIManager::Show(MakeShared<UIPanelData_Activity_MoonProgress>(UIShowLayer::Popup));
    else if (event->GetEventState() == ZoEventState::Countdown)
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_Activity_EventCountDown", UIShowLayer::PopupNear);
}

AT_START_UP((InAppMessageSystem::GiveEventPanel("eventpack", &OpenEventPack),
             InAppMessageSystem::GiveEventPanel("eventpremiumpack", &OpenEventPack),
             InAppMessageSystem::GiveEventPanel("minievent", &OpenPointsEvent),
             InAppMessageSystem::GiveEventPanel("bigevent", &OpenBigEvent), true));

} // namespace
