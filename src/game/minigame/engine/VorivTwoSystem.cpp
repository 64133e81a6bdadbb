/*
 * Starts the engine, answers its questions about configuration, and clears its shared static state
 * when a world ends. `Init` stores the host's services and callbacks, loads the tables and raises
 * `HasInitSuccess` as its last step; until then `GetLocalData` returns null and `SetLocalData`
 * does nothing. The reward box calls only pass through to `RewardBoxSystem`. Because the state is
 * static, it outlives a world unless `ForgetTheWorld` resets it.
 */
#include "game/minigame/engine/VorivTwoSystem.h"

#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItemChain.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivItemDiscoverySystem.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivMapConfig.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "game/minigame/host/VorivTwoEnergyRestore.h"

namespace MiniGame::VorivTwo {

// Registered at program start, so the reset does not depend on the host calling it.
AT_START_UP(Engine::OnWorldEnd(&VorivTwoSystem::ForgetTheWorld));

void VorivTwoSystem::Init(Shared<AssetSystemCore> assetSystem, Shared<AudioClipSO> audioClipSO,
                          const std::string& vorivTwoConfigJson, const std::string& vorivItemJson,
                          const std::string& lootTableJson, std::function<int()> CurrentLevelCB,
                          std::function<bool()> isAudioEffectOn,
                          std::function<bool(const Shared<VorivItemData>&)> isTaskFinishVorivItem,
                          std::function<std::vector<std::string>()> getCurrentTaskChainInfo) {
    AssetSystem = std::move(assetSystem);
    AudioSystem::Init(std::move(audioClipSO));
    CurrentLevelCallBack = std::move(CurrentLevelCB);
    IsAudioEffectOn = std::move(isAudioEffectOn);
    IsTaskFinishVorivItem = std::move(isTaskFinishVorivItem);
    GetCurrentTaskChainInfo = std::move(getCurrentTaskChainInfo);
    VorivTwoEnergy::Init();
    DoubleEnergyType = VorivKeys::GetBool(VorivTwoConsts::SaveKey_DoubleEnergy, false);
    ParseConfig(vorivTwoConfigJson);
    VorivItemConfig::LoadDefinition(vorivItemJson);
    VorivItemDiscoverySystem::Init();
    // Has to follow `LoadDefinition`: adding a loot entry looks its item up to find the chain, and
    // an entry not found there would be missing from draws that exclude chains.
    VorivTwoLootTable::Init(lootTableJson);
    // Set last, so that an exception in a step above leaves the engine marked as not started.
    HasInitSuccess = true;
}

void VorivTwoSystem::ParseConfig(const std::string& vorivTwoConfigJson) {
    if (vorivTwoConfigJson.empty())
        return;
    CustomJSONObject parsed;
    try {
        parsed = CustomJSON::Deserialize(vorivTwoConfigJson, true);
    } catch (const std::exception&) {
        // A number that does not read breaks the map like any other fault.
    }
    // Valid text that is not an object, such as an array, counts as broken too. After a failed
    // read `parsed` is still null and ends up here as an empty object, so lookups then fall back
    // to their defaults.
    ConfigJO = parsed.isDict() ? parsed : CustomJSONObject::CreateDict();
}

// No map at all and a missing member both come back as null, which the typed readers below turn
// into their defaults.
CustomJSONObject VorivTwoSystem::GetConfig(const std::string& key) {
    if (!ConfigJO)
        return {};
    return ConfigJO->Get(key);
}

std::string VorivTwoSystem::GetConfig_String(const std::string& key) {
    const CustomJSONObject value = GetConfig(key);
    if (value.isNull())
        return key;
    // Values that are not strings are returned as JSON text, so the number 5 becomes "5".
    return value.o().IsString() ? value.s() : CustomJSON::Serialize(value);
}

int VorivTwoSystem::GetConfig_Int(const std::string& key) {
    const CustomJSONObject value = GetConfig(key);
    return value.isNull() ? 0 : value.i();
}

bool VorivTwoSystem::GetConfig_Bool(const std::string& key) {
    const CustomJSONObject value = GetConfig(key);
    return !value.isNull() && value.b();
}

void VorivTwoSystem::SetDoubleEnergy(bool active, VorivController* controller) {
    if (active == DoubleEnergyType)
        return;
    // The mode is changed before the board is redrawn, so that the redraw can read the new value.
    // Without a controller it is still changed and stored.
    DoubleEnergyType = active;
    VorivKeys::SetBool(VorivTwoConsts::SaveKey_DoubleEnergy, active);
    if (controller)
        controller->RefreshDoubleEnergyState();
}

void VorivTwoSystem::RewardBox_AddItem(const std::string& levelName, const VorivRewardItem& rewardItem, bool refreshUI,
                                       VorivController* vorivController) {
    RewardBoxSystem::Instance().AddItem(levelName, rewardItem, refreshUI, vorivController);
}

// The deque is passed on by reference, not copied, so the caller's own queue is what
// `AddFixedItem` works on.
void VorivTwoSystem::RewardBox_AddFixedItem(const std::string& levelName, std::deque<std::string>& itemName) {
    RewardBoxSystem::Instance().AddFixedItem(levelName, itemName);
}

bool VorivTwoSystem::RewardBox_TryGetFirstItem(const std::string& levelName, std::string& prefabName) {
    return RewardBoxSystem::Instance().TryGetFirstItem(levelName, prefabName);
}

void VorivTwoSystem::RewardBox_RemoveItem(const std::string& levelName, const std::string& prefabName) {
    RewardBoxSystem::Instance().RemoveItem(levelName, prefabName);
}

// Null before the start, not an empty object, so a caller can tell "not started" from "nothing to
// report".
Json VorivTwoSystem::GetLocalData() {
    if (!HasInitSuccess)
        return {};
    Json data = Json::Object();
    data.Set("energy", VorivTwoEnergy::GetLocalData());
    data.Set("discovery", VorivItemDiscoverySystem::GetLocalData());
    return data;
}

void VorivTwoSystem::SetLocalData(const Json& data) {
    if (!HasInitSuccess)
        return;
    // The two parts are restored independently: a missing one leaves the present state as it is.
    // Energy must be an object, while discovery is handed on in any form except null.
    if (const Json& energy = data["energy"]; energy.IsObject())
        VorivTwoEnergyRestore::FromLocalData(energy);
    if (const Json& discovery = data["discovery"]; !discovery.IsNull())
        VorivItemDiscoverySystem::SetLocalData(discovery);
}

// Clears memory only and removes nothing from the key/value store here. Any new static state that
// belongs to one world needs its reset in this function, or it would carry over into the next.
void VorivTwoSystem::ForgetTheWorld() {
    HasInitSuccess = false;
    AssetSystem = nullptr;
    ConfigJO.reset();
    // Dropping the callbacks also releases whatever they captured. `CurrentLevel` and
    // `AudioEffectOn` test for an unset callback and then give 0 and false.
    CurrentLevelCallBack = nullptr;
    IsAudioEffectOn = nullptr;
    IsTaskFinishVorivItem = nullptr;
    GetCurrentTaskChainInfo = nullptr;
    DoubleEnergyType = false;
    AudioSystem::AudioClipSO = nullptr;
    VorivItemConfig::TotalConfigDict.Clear();
    VorivItemConfig::TotalCategoryObjects.Clear();
    VorivItemConfig::ObjCodeDict.Clear();
    VorivItemConfig::saveAllSpawn.Clear();
    VorivItemChain::ForgetChains();
    VorivTwoLootTable::Clear();
    VorivItemDiscoverySystem::hasInit = false;
    VorivItemDiscoverySystem::prefabDataDict.Clear();
    VorivMapConfig::TotalDefinitionsDict.Clear();
    VorivMapData::TotalMapDataDict.Clear();
    // Reset to no value and not to an empty list, because an optional keeps "not read yet" apart
    // from "read, and empty".
    VorivMapData::totalLevelNameDict.reset();
    RewardBoxSystem::loadedDic.Clear();
    RewardBoxSystem::rewardItemDic.Clear();
    VorivItem::CurDraggingPos = {};
}

} // namespace MiniGame::VorivTwo
