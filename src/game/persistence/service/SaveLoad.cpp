#include "game/persistence/service/SaveLoad.h"

#include "game/core/play/PlayState.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoLocalSaveManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"

namespace {

SaveLoad::Hooks s_saveLoadHooks{};

Shared<SaveData_DrawnObject> RecordOfNewObject(const std::string& prefabName) {
    return s_saveLoadHooks.newObjectRecord ? s_saveLoadHooks.newObjectRecord(prefabName) : nullptr;
}

template <class RewardList>
Shared<RewardList> WithReward(Shared<RewardList> list, const Shared<SaveData_DrawnObject>& reward) {
    if (!list)
        list = MakeShared<RewardList>();
    list->m_drawnObjectsData.push_back(reward);
    if (s_saveLoadHooks.rewardsListed)
        s_saveLoadHooks.rewardsListed(Lists::Count(list->m_drawnObjectsData));
    return list;
}

// Adds a reward to a list of what waits for an area. While the area being played has received what the list held and
// is not yet saved with it, the list is kept twice: as it stands on disk, beside the area without those objects, and
// as the save that holds the area writes it, without them. The reward joins both, so that a start after a kill finds
// it once, and never brings back what the area already holds.
template <class RewardList>
Shared<RewardList> WithWaitingReward(const char* fileId, Shared<RewardList> onDisk,
                                     const Shared<SaveData_DrawnObject>& reward, const std::string& fromLevel) {
    onDisk = WithReward(std::move(onDisk), reward);
    if constexpr (requires { onDisk->BringLevelID; })
        onDisk->BringLevelID = fromLevel;
    if (const std::optional<Shared<IBinarySerialization>> waiting = SaveSet::WaitingWithArea(fileId)) {
        auto withArea = MakeShared<RewardList>();
        if (const Shared<RewardList> left = waiting->template As<RewardList>()) {
            withArea->m_drawnObjectsData = left->m_drawnObjectsData;
            if constexpr (requires { withArea->BringLevelID; })
                withArea->BringLevelID = left->BringLevelID;
        }
        withArea = WithReward(withArea, reward);
        if constexpr (requires { withArea->BringLevelID; })
            withArea->BringLevelID = fromLevel;
        SaveSet::WithArea(fileId, withArea);
    }
    return onDisk;
}

} // namespace

void SaveLoad::SetHooks(const Hooks& hooks) {
    s_saveLoadHooks = hooks;
}

void SaveLoad::ProcessRewardObjectForSave(Ref<Component> object) {
    if (object && s_saveLoadHooks.prepareReward)
        s_saveLoadHooks.prepareReward(object);
}

void SaveLoad::DELETE_ALL_SAVES() {
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        "WARNING!", "Do you want to delete ALL SAVE DATA? This includes your balance of currencies!", "DELETE SAVES",
        true, DELETE_ALL_SAVES_CONFIRMED));
}

void SaveLoad::DELETE_ALL_SAVES_CONFIRMED() {
    ZoSaveLoad::localManager->DeleteAllBinaryFiles();
    if (ZoSyncManager::IsEnabled)
        ZoSyncManager::Instance()->ClearAllData();
    if (s_saveLoadHooks.reloadGame)
        s_saveLoadHooks.reloadGame();
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedBringHomeRewards(const std::string& prefabName) {
    return AddItemToSavedBringHomeRewards(RecordOfNewObject(prefabName));
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedBringHomeRewards(const Shared<SaveData_DrawnObject>& reward) {
    ZoSaveLoad::SaveBringHomeData(WithWaitingReward(ZoSaveLoad::BRING_HOME, ZoSaveLoad::LoadBringHomeData(), reward,
                                                    PlayState::CurrentLevelID()));
    return reward;
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedRewards_InEvent(const std::string& prefabName) {
    return AddItemToSavedRewards_InEvent(RecordOfNewObject(prefabName));
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedRewards_InEvent(const Shared<SaveData_DrawnObject>& reward) {
    ZoSaveLoad::SaveBringEventLevel(
        WithWaitingReward(ZoSaveLoad::BRING_EVENT_LEVEL, ZoSaveLoad::LoadBringEventLevelData(), reward, ""));
    return reward;
}
