#include "game/minigame/engine/VorivTwoSystem.h"

#include "game/persistence/stores/SaveUtils.h"

namespace MiniGame::VorivTwo {

using Oxa::SaveData::SaveUtils;

void VorivTwoSystem::Init(Shared<AssetSystemCore> assetSystem, Shared<AudioClipSO> /*audioClipSO*/,
                          const std::string& vorivTwoConfigJson, const std::string& /*vorivItemJson*/,
                          const std::string& /*lootTableJson*/, std::function<int()> CurrentLevelCB,
                          std::function<bool()> isAudioEffectOn,
                          std::function<bool(const Shared<VorivItemData>&)> isTaskFinishVorivItem,
                          std::function<std::vector<std::string>()> getCurrentTaskChainInfo) {
    AssetSystem = std::move(assetSystem);
    CurrentLevelCallBack = std::move(CurrentLevelCB);
    IsAudioEffectOn = std::move(isAudioEffectOn);
    IsTaskFinishVorivItem = std::move(isTaskFinishVorivItem);
    GetCurrentTaskChainInfo = std::move(getCurrentTaskChainInfo);
    DoubleEnergyType = SaveUtils::GetBool(VorivTwoConsts::SaveKey_DoubleEnergy, false, false);
    ParseConfig(vorivTwoConfigJson);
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
    ConfigJO = parsed.isDict() ? parsed : CustomJSONObject::CreateDict();
}

CustomJSONObject VorivTwoSystem::GetConfig(const std::string& key) {
    if (!ConfigJO)
        return {};
    return ConfigJO->Get(key);
}

std::string VorivTwoSystem::GetConfig_String(const std::string& key) {
    const CustomJSONObject value = GetConfig(key);
    if (value.isNull())
        return key;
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

void VorivTwoSystem::SetDoubleEnergy(bool active, VorivController* /*controller*/) {
    if (active == DoubleEnergyType)
        return;
    DoubleEnergyType = active;
    SaveUtils::SetBool(VorivTwoConsts::SaveKey_DoubleEnergy, active);
}

} // namespace MiniGame::VorivTwo
