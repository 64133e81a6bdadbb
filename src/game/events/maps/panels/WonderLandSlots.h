#pragma once

#include "game/ui/framework/UIBase.h"
#include "game/world/definitions/Rarity.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;

// A floor of the crawl tower's floor column.
class WonderLandLevelSlot : public UIBase {
public:
    static constexpr const char* kKey = "Kivo/WonderLandLevelSlot";
    static void Build(PanelBuilder<WonderLandLevelSlot>& ui);
    void Info(int level, bool isNow, bool isGold);
    void SetStatus(bool isNow);

    Ref<Label> levelLabel;
    Ref<Image> backSprite;
    Ref<SceneObject> goldObj;
    bool isGold = false;
};

// A banked reward of the crawl tower's reward column, which may wait hidden until its floor is set up.
class WonderLandRewardSlot : public UIBase {
public:
    static constexpr const char* kKey = "Kivo/WonderLandRewardSlot";
    static constexpr float kSize = 96;
    static void Build(PanelBuilder<WonderLandRewardSlot>& ui);
    void Info(int num, const std::string& name, RarityID rarityID, bool isHide, int order);
    void SetOn();
    static std::string BackOf(RarityID rarityID);

    Ref<Label> label;
    Ref<Image> back;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    std::vector<Color> oldColors;
    std::string oldStr;
    Ref<DrawnObject> drawnObject;
};

// Every fifth floor of the crawl tower's progress column, with the kinds of its four chests.
class WonderLandTreasureSlot : public UIBase {
public:
    static constexpr const char* kKey = "Kivo/WonderLandTreasureSlot";
    static void Build(PanelBuilder<WonderLandTreasureSlot>& ui);
    void Info(int level, bool isNow, bool isGold, bool isSelected, const std::array<std::string, 4>& names);
    void Select(int index);
    void SetCompleted();
    void SetNow();
    // The picture of a chest kind, and whether the kind is time-limited.
    static std::pair<std::string, bool> ChestPicture(const std::string& kind);

    Ref<Image> backSprite;
    Ref<Image> firstSprite;
    Ref<Image> selectedSprite_1;
    Ref<Image> selectedSprite_2;
    Ref<Label> firstLabel;
    std::array<Ref<Image>, 4> iconArray;
    std::array<Ref<Image>, 4> limitTimeSpriteArray;
    Ref<Label> lastFloorLabel;
    Ref<SceneObject> effect;
    std::array<float, 4> area{-1.86f, -0.47f, -0.91f, 0.34f};
    bool isGold = false;
    int level = 0;

private:
    void PlaceMarker(const Ref<Image>& marker, int index);
};
