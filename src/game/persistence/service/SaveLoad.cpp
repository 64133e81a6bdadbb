#include "game/persistence/service/SaveLoad.h"

#include "game/app/Game.h"
#include "game/level/ui/Component_Kivo_LevelLootWorldButton.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/ZoLocalSaveManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {

Shared<SaveData_DrawnObject> RecordOfNewObject(const std::string& prefabName) {
    return DrawnObject::Create_SaveData(MatchObjectDefinition::GetDefinition(prefabName));
}

template <class RewardList>
Shared<RewardList> WithReward(Shared<RewardList> list, const Shared<SaveData_DrawnObject>& reward) {
    if (!list)
        list = MakeShared<RewardList>();
    list->m_drawnObjectsData.push_back(reward);
    Component_Kivo_LevelLootWorldButton::CurrentLevelRewardCount = Lists::Count(list->m_drawnObjectsData);
    return list;
}

} // namespace

void SaveLoad::DELETE_ALL_SAVES() {
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        "WARNING!", "Do you want to delete ALL SAVE DATA? This includes your balance of currencies!", "DELETE SAVES",
        true, DELETE_ALL_SAVES_CONFIRMED));
}

void SaveLoad::DELETE_ALL_SAVES_CONFIRMED() {
    ZoSaveLoad::localManager->DeleteAllBinaryFiles();
    if (ZoSyncManager::IsEnabled)
        ZoSyncManager::Instance()->ClearAllData();
    Game::Instance()->ReloadFromSave();
}

void SaveLoad::ProcessRewardObjectForSave(Ref<DrawnObject> object) {
    if (object->IsAMonster())
        object->AsMonster()->m_currentLevelID.clear();
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedBringHomeRewards(const std::string& prefabName) {
    return AddItemToSavedBringHomeRewards(RecordOfNewObject(prefabName));
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedBringHomeRewards(const Shared<SaveData_DrawnObject>& reward) {
    const auto list = WithReward(ZoSaveLoad::LoadBringHomeData(), reward);
    list->BringLevelID = Game::CurrentLevelID();
    ZoSaveLoad::SaveBringHomeData(list);
    return reward;
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedRewards_InEvent(const std::string& prefabName) {
    return AddItemToSavedRewards_InEvent(RecordOfNewObject(prefabName));
}

Shared<SaveData_DrawnObject> SaveLoad::AddItemToSavedRewards_InEvent(const Shared<SaveData_DrawnObject>& reward) {
    ZoSaveLoad::SaveBringEventLevel(WithReward(ZoSaveLoad::LoadBringEventLevelData(), reward));
    return reward;
}
