/*
 * Connects the events of DrawnObject to the features that count or react to them. Install adds one
 * listener to each of three events, and each listener passes the news on to the singletons
 * concerned.
 */
#include "game/app/MergeListeners.h"

#include "game/economy/offers/GiftPackOpenAndPopManager.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/goals/achievements/GoogleAchievementManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// The guide's action that a merge plays.
constexpr int kGuideActionMerged = 3;

void MergeMade(Ref<DrawnObject> object, std::string masterOutputName) {
    GoogleAchievementManager::Instance()->UpdateGoogleAchievement_Wonder(masterOutputName);
    GiftPackOpenAndPopManager::Instance()->AddVorivCount();
    // The guide may be absent, in which case the merge is still counted above.
    if (const Ref<GuidePlayManager> guide = GuidePlayManager::Instance())
        guide->PlayAction(kGuideActionMerged, object);
}

void MadeAnew(std::string prefabName) {
    try {
        if (ActivitySystem_Competition::Instance()->OpenActivityNow())
            ActivitySystem_Competition::Instance()->ActivityCompetition_GameAction(prefabName);
    } catch (const std::exception&) {
        // A fault in the event must not keep an object from being made.
    }
}

// Passes the count on without asking whether the activity is open, unlike MadeAnew.
void KindRemains(std::string prefabName, int count) {
    ActivitySystem_Competition::Instance()->ActivityCompetition_GameActionRemain(prefabName, count);
}

} // namespace

void MergeListeners::Install() {
    static bool s_installed = false;
    // The exchange returns the old value: false on the first call, which goes on, and true
    // afterwards, which returns. Without it a second call would register every listener twice.
    if (std::exchange(s_installed, true))
        return;
    DrawnObject::OnMergeMade.Add(&MergeMade);
    DrawnObject::OnMadeAnew.Add(&MadeAnew);
    DrawnObject::OnKindRemains.Add(&KindRemains);
}
