/*
 * Keeps the discovery state of items in a dictionary in memory and mirrors it to stored keys as
 * integers. LoadData fills the dictionary from the keys of configured items, while GetLocalData
 * and SetLocalData exchange it with the cloud copy and do nothing until Init has run. The item
 * configs have to be filled before Init, because LoadData returns without reading when there are
 * none.
 */
#include "game/minigame/engine/VorivItemDiscoverySystem.h"

#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivTwoConsts.h"

namespace MiniGame::VorivTwo {

namespace {

std::string BookKey(const std::string& prefabName) {
    return std::string(VorivTwoConsts::SaveKey_BookMap_Prefix) + prefabName;
}

} // namespace

void VorivItemDiscoverySystem::Init() {
    LoadData();
    hasInit = true;
}

void VorivItemDiscoverySystem::LoadData() {
    if (VorivItemConfig::TotalConfigDict.IsEmpty())
        return;
    prefabDataDict.Clear();
    try {
        for (const auto& [name, config] : VorivItemConfig::TotalConfigDict)
            if (VorivKeys::HasKey(BookKey(name)))
                prefabDataDict.Set(name, static_cast<VorivItemDiscoveryState>(VorivKeys::GetInt(BookKey(name))));
    } catch (const std::exception&) {
        // What was read stays.
    }
}

// An item without an entry and an entry of NONE both come back as Undiscovered, so callers never
// have to handle NONE.
VorivItemDiscoveryState VorivItemDiscoverySystem::GetDiscoveryState(const std::string& prefabName) {
    const VorivItemDiscoveryState state = prefabDataDict.Get(prefabName, VorivItemDiscoveryState::NONE);
    return state == VorivItemDiscoveryState::NONE ? VorivItemDiscoveryState::Undiscovered : state;
}

bool VorivItemDiscoverySystem::TryDiscovery(const std::string& prefabName, VorivItemDiscoveryState state) {
    if (state == VorivItemDiscoveryState::NONE || state == VorivItemDiscoveryState::Undiscovered)
        return false;
    // Unlock followed by Discovered passes and returns true; a second Unlock, or any state after
    // Discovered, returns false without a write.
    if (const VorivItemDiscoveryState* known = prefabDataDict.Find(prefabName))
        if (*known == state || *known == VorivItemDiscoveryState::Discovered)
            return false;
    try {
        prefabDataDict.Set(prefabName, state);
        VorivKeys::SetInt(BookKey(prefabName), static_cast<int>(state));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Unlike TryDiscovery this does not look at the known state, so the cloud copy can also lower an
// item from Discovered to Unlock.
void VorivItemDiscoverySystem::SaveData(const std::string& prefabName, VorivItemDiscoveryState state) {
    if (state <= VorivItemDiscoveryState::Undiscovered)
        return;
    prefabDataDict.Set(prefabName, state);
    VorivKeys::SetInt(BookKey(prefabName), static_cast<int>(state));
}

Json VorivItemDiscoverySystem::GetLocalData() {
    // Before Init the result is a null value, which differs from the empty object of a player who
    // knows no item yet.
    if (!hasInit)
        return {};
    Json data = Json::Object();
    for (const auto& [name, state] : prefabDataDict)
        data.Set(name, static_cast<int>(state));
    return data;
}

void VorivItemDiscoverySystem::SetLocalData(const Json& firestoreDataDict) {
    if (firestoreDataDict.IsNull() || !hasInit)
        return;
    prefabDataDict.Clear();
    // The configs decide which names are taken over, so a cloud entry for an item without a config
    // is ignored.
    for (const auto& [name, config] : VorivItemConfig::TotalConfigDict) {
        try {
            if (const Json& value = firestoreDataDict[name]; !value.IsNull())
                SaveData(name, static_cast<VorivItemDiscoveryState>(value.AsInt()));
            else if (VorivKeys::HasKey(BookKey(name)))
                VorivKeys::DeleteKey(BookKey(name));
        } catch (const std::exception&) {
            // That item keeps what it had.
        }
    }
}

} // namespace MiniGame::VorivTwo
