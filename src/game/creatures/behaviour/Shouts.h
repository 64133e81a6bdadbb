#pragma once

class ConfigRow;
class DrawnObject;

NAMED_ENUM(ShoutCategoryID, EnemyAppear = 0, UserDirect = 1, BattleCry = 2, Hi = 3);
// The members name the speech templates.
NAMED_ENUM(ShoutPrefabID, FloatingTextPro_ShoutRed = 0, FloatingTextPro_ShoutYelloPurple = 1);

// The short lines that creatures and enemies say over their heads.
class Shouts {
public:
    static constexpr const char* k_DataResourceFileName = "Shouts";

    static void LoadShouts();
    static void AddShout(const ConfigRow& row);
    static std::string GetShout(ShoutCategoryID category);
    static void Shout(ShoutCategoryID category, ShoutPrefabID style, Ref<DrawnObject> speaker);
    static void Shout(const std::string& text, ShoutPrefabID style, Ref<DrawnObject> speaker);

    // Term keys, in table order.
    static inline OrderedMap<ShoutCategoryID, std::vector<std::string>> ShoutSets;
};
