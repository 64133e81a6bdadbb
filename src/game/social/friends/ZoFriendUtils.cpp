/*
 * Packs a friend's gifts into a single loot orb and decides whether a user can be blocked, the
 * block itself being a flag on the friend's model.
 */
#include "game/social/friends/ZoFriendUtils.h"

#include "game/core/data/ZoUserModel.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/level/Level.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

Ref<DrawnObject> ZoFriendUtils::DropGiftsInCamp(const std::vector<std::string>& giftIds) {
    std::vector<Shared<SaveData_DrawnObject>> records;
    // A name listed twice gives two records, and an undefined name costs only its own gift.
    for (const std::string& name : giftIds) {
        Shared<MatchObjectDefinition> definition;
        if (MatchObjectDefinition::TryGetValue(name, definition) && definition)
            records.push_back(DrawnObject::Create_SaveData(definition));
        else
            GuiManager::ErrorMessage("Tried to collect friend gift but definition does not exist: " + name);
    }
    if (records.empty())
        return {};
    Ref<DrawnObject> orb = Level::CreateLevelLootOrb(records);
    if (!orb)
        return {};
    orb->SetLabel("Dialogs/Friend_Gift_Orb_Label");
    Level::DropLevelLootOrb(orb);
    return orb;
}

bool ZoFriendUtils::ShowBlockOrReportUser(const Shared<ZoUserModel>& userModel, const std::function<void()>&) {
    if (!VorivTumlinsAppConfig::FRIEND_REPORTING_ENABLED() || !userModel)
        return false;
    // The cast gives null for any other kind of user, and the answer is then false.
    const auto* friendModel = dynamic_cast<const ZoUserModel::Friend*>(userModel.Get());
    return friendModel && friendModel->ProfileType != 1 && !friendModel->IsBlocked;
}

std::function<void()> ZoFriendUtils::GetDefaultBlockAction(const Shared<ZoUserModel>& userModel) {
    // The action holds its own share of the model, so it can run later. Once it has run,
    // ShowBlockOrReportUser answers false for that friend.
    return [userModel] {
        if (auto* friendModel = dynamic_cast<ZoUserModel::Friend*>(userModel.Get()))
            friendModel->IsBlocked = true;
    };
}
