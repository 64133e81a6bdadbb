#pragma once

// One reward of a pack, with the level where it belongs. Its text form is "name,count[:target[,source]]".
struct RewardPackItem {
    RewardPackItem() = default;
    RewardPackItem(std::string name, int num, std::string targetLevelID = "", std::string source = "");

    // With autoGetGroup, season items and "group_" names are resolved as they are read.
    static RewardPackItem ToItem(const std::string& text, bool autoGetGroup = false);
    static std::vector<RewardPackItem> StringToList(const std::string& text, bool autoGetGroup = false);
    static std::string ListToString(const std::vector<RewardPackItem>& list);
    std::string ToString() const;
    static RewardPackItem FromJson(const Json& json);
    Json ToJson() const;

    void FixTargetLevelID();
    bool IsValid() const { return !Name.empty() && Num > 0; }
    bool IsCurrency() const;
    std::string ShowPrefabName() const;
    std::string ShowCountText() const;
    bool operator==(const RewardPackItem&) const = default;

    std::string Name;
    int Num = 0;
    std::string TargetLevelID;
    std::string Source;
};
