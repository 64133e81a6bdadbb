#include "game/goals/tips/CreationTips.h"

#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The fallen star's tip comes sooner than the others.
Routine ShowAfterAMoment(std::string dialog) {
    co_await Seconds(dialog == EnumName(TutorStep::Tip_FallenStar) ? 0.5f : 2.5f);
    UIManager::Instance()->TryShowTipActionWithoutUI(true, [dialog] { TomeTip::ShowDialog(dialog); });
}

// Hosted by the object, so that a tip whose object is gone before it shows is never shown.
void ShowFor(Ref<DrawnObject> object, std::string dialog) {
    object->StartRoutine(ShowAfterAMoment(dialog));
}

} // namespace

void CreationTips::Install() {
    static bool s_installed = false;
    if (!std::exchange(s_installed, true))
        DrawnObject::OnCreationTipAsked.Add(&ShowFor);
}
