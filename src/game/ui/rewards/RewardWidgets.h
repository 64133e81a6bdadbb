#pragma once

#include "game/ui/framework/UIBase.h"
#include "game/ui/widgets/PicturedObject.h"

class Component_Kivo_DrawnObjectIcon;
class FocalObject;

NAMED_ENUM(RewardTierID, Free = 0, Elite = 1, Exalted = 2);

// One reward, pictured with its count. It hides itself when the reward has no picture.
class UI_GiftReward_Item : public UIBase {
public:
    void SetRewardItem(const std::string& name, int num, bool isSortinglayerPanel = false);
    void ShowInfo();

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectContainer;
    Ref<Label> countLabel;
    // The picture of the puzzle pieces, which are no object and have no icon of their own.
    Ref<SceneObject> piecesPicture;
};

// One gift of a mail.
class UI_RewardItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_RewardItem>& ui);
    // The template of a mail's gift and its count; an empty template hides the gift.
    void SetRewardItem(const std::string& prefabName, int num);

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectContainer;
    Ref<Label> countLabel;
};

// One object of a chest's contents.
class UI_DeluxeChest_Item : public UIBase {
public:
    static void Build(PanelBuilder<UI_DeluxeChest_Item>& ui);
    void SetInfo(const std::string& name, const std::string& showCount);
    void ClickDrawnObjectBtn();

    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> countLabel;
    Ref<PicturedObject> drawnObject;
    std::string prefabName;
};

// A card that describes a reward, and says whether its tier is within the player's reach.
class Component_Kivo_RewardScrollItem : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_RewardScrollItem>& ui);
    void SetInfo(const Shared<FocalObject>& def, RewardTierID tier, bool enabled);

    Ref<Button> m_button;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnRewardItemIcon;
    Ref<Label> m_itemName, m_itemLevel, m_itemDesc, m_rarity;
    Ref<SceneObject> m_redX, m_greenCheck, m_eliteOnly, m_exaltedOnly, m_eliteStars, m_exaltedStars;
};
