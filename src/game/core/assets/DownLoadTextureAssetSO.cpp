/*
 * Reads groups of texture names from a Json text asset, once and on first use, and builds download
 * addresses from them.
 */
#include "game/core/assets/DownLoadTextureAssetSO.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/patterns/Singleton.h"

DownLoadTextureAssetSO& DownLoadTextureAssetSO::Instance() {
    return WorldInstance<DownLoadTextureAssetSO>();
}

void DownLoadTextureAssetSO::Load() {
    if (m_loaded)
        return;
    // Set before reading, so a missing or malformed list is not read again at each call and simply
    // leaves no groups.
    m_loaded = true;
    m_groups.clear();
    const std::optional<Json> list = Json::TryParse(AssetLoaderService::GetTextAsset(kAssetName).value_or(""));
    if (!list || !list->IsObject())
        return;
    const std::string base = RemoteConfig::AssetUriBasePath();
    for (const Json& entry : (*list)["groups"].Items()) {
        DownLoadTextureGroup group;
        group.GroupID = entry["id"].AsString();
        if (group.GroupID.empty())
            continue;
        for (const Json& item : entry["items"].Items())
            group.ItemNames.push_back(item.AsString());
        // No separator is put after the base, so it must bring its own: base/ and heroes give
        // base/heroes/. Without a base the address stays empty, and GetTextureUrl returns an empty
        // string.
        group.DownloadUrl = base.empty() ? "" : base + group.GroupID + "/";
        m_groups.push_back(std::move(group));
    }
}

bool DownLoadTextureAssetSO::TryGetDownLoadGroup(const std::string& groupName, DownLoadTextureGroup& group) {
    Load();
    for (const DownLoadTextureGroup& known : m_groups) {
        if (known.GroupID == groupName) {
            group = known;
            return true;
        }
    }
    return false;
}

std::string DownLoadTextureAssetSO::GetTextureUrl(const std::string& itemName) {
    Load();
    for (const DownLoadTextureGroup& group : m_groups) {
        for (const std::string& item : group.ItemNames) {
            // Both knight.png and knight find the item knight.png. The first match decides, even
            // when its group has no address.
            if (item == itemName || item.substr(0, item.rfind('.')) == itemName)
                return group.DownloadUrl.empty() ? "" : group.DownloadUrl + item;
        }
    }
    return "";
}
