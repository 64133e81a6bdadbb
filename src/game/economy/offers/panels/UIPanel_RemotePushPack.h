#pragma once

#include "game/economy/offers/RemotePushPackManager.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class UI_GiftReward_Item;
class UIPanel_RemotePushPack;

// The page of one pushed pack: its picture, title, rewards, discount, end and buy button.
class UI_RemotePushPack_Tab : public UIBase {
public:
    static constexpr const char* TemplateKey = "Kivo/RemotePushPack/UI_RemotePushPack_Tab";
    static constexpr int kRewardSlots = 6;

    static void Build(PanelBuilder<UI_RemotePushPack_Tab>& ui);
    // A picture or badge that the index does not name stays empty.
    void Init(const RemotePushPack& pack, int imageIndex, Picture picture);
    void Update() override;
    void ClickBuy();
    // A pack bought to its limit hides its page; the panel then pages again.
    void CheckSoldOut();

    Ref<UIPanel_RemotePushPack> panel;
    RemotePushPack pack;
    float timer = 0;
    // Sold out, or ended while the panel was open.
    bool gone = false;

    Ref<Image> background;
    Ref<Label> header;
    Ref<SceneObject> rewardGrid;
    std::vector<Ref<UI_GiftReward_Item>> rewardItems;
    Ref<SceneObject> buyButton;
    Ref<Label> priceLabel;
    Ref<SceneObject> _discount_panel;
    Ref<Image> discountBadge;
    Ref<Label> discountLabel;
    Ref<Label> countdown;
};

// One page a pushed pack that is still on sale, paged by two arrows.
class UIPanel_RemotePushPack : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_RemotePushPack>& ui);
    // The background of each image index; the discount badge of an index is "RemotePushPack_Badge_" + index.
    static Picture BackgroundAt(int imageIndex);
    static Picture BadgeAt(int imageIndex);

    void InitPanel() override;
    void OnRefresh() override;
    void Refresh();
    void RefreshArrows();
    void ClickLeft();
    void ClickRight();
    std::vector<Ref<UI_RemotePushPack_Tab>> ActiveTabs() const;

    Ref<SceneObject> tabGrid;
    Ref<SceneObject> leftArrow, rightArrow;
    std::vector<Ref<UI_RemotePushPack_Tab>> tabs;
    float baseGridPosX = 0;
    int currentIndex = 0;

private:
    void ShowPage();
};
