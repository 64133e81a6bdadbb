#pragma once

// One group of pictures that are downloaded rather than shipped: its id, its file names and where they are.
struct DownLoadTextureGroup {
    std::string GroupID;
    std::vector<std::string> ItemNames;
    // The asset base address followed by the group id and "/".
    std::string DownloadUrl;
};

// The built-in list of downloadable picture groups, the text asset "DownLoadTextureAssetSO":
// {"groups": [{"id": "Season1", "items": ["Season1_G1_1.svg", ...]}]}.
class DownLoadTextureAssetSO {
public:
    static constexpr const char* kAssetName = "DownLoadTextureAssetSO";

    static DownLoadTextureAssetSO& Instance();

    bool TryGetDownLoadGroup(const std::string& groupName, DownLoadTextureGroup& group);
    // The full address of an item's picture, found by its file name or by the name without the extension; empty
    // when no group names it.
    std::string GetTextureUrl(const std::string& itemName);

    // Reads the list again, for a new asset base address.
    void Reload() { m_loaded = false; }

private:
    void Load();

    bool m_loaded = false;
    std::vector<DownLoadTextureGroup> m_groups;
};
