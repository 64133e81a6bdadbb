#pragma once

#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

namespace MiniGame::VorivTwo {
class VorivController;
}

// Opens the merge garden's shop, on the board of that controller.
struct UIPanelData_VorivTwo_Energy : UIPanelDataBase {
    explicit UIPanelData_VorivTwo_Energy(MiniGame::VorivTwo::VorivController* board,
                                         UIShowLayer layer = UIShowLayer::Vgui_PopUp,
                                         const std::string& uniqueID = "default");

    Ref<MiniGame::VorivTwo::VorivController> controller;
};

// Offered when a tap lacks energy: 100 energy for gems, or 25 for an ad.
class UIPanel_VorivTwo_EnergyPopup : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_EnergyPopup>& ui);
    Routine OnShowUI() override;

private:
    void BuyWithGems();
    void WatchAd();
    void Hide();

    Ref<Label> titleText, energyText, gemsBtnText, tipText, adBtnText;
    Ref<SceneObject> gemsBtn, adBtn, maskBtn;
};

// One energy offer of the shop.
class VorivTwoUI_EnergyShop_Energy : public Component {
public:
    void SetCard(const std::string& titleKey, int count, int cost, Action<> buyCB);

    Ref<Label> txt_title, txt_count, txt_cost;
    Ref<Button> btn_buy;
};

// One item offer of the shop's hourly stock.
class VorivTwoUI_EnergyShop_Card : public Component {
public:
    void SetCard(const std::string& prefabName, int count, Action<> buyCB);

    // The two backgrounds are the template's; the shop never switches them.
    Ref<SceneObject> bg_yellow, bg_white, itemRoot;
    Ref<Button> btn_Question, btn_Buy;
    Ref<Label> txt_Cost, txt_Count;
    std::string lastShowItemPrefab;
    Ref<SceneObject> selectShowItemGO;
};

// A tab of the shop: one look while it is shown, another while it is not.
class VorivTwoUI_EnergyShop_Tab : public Component {
public:
    void SetTab(bool show);

    Ref<SceneObject> hideGO, showGO;
};

// The garden's shop: energy for gems, and an hourly stock of items.
class UIPanel_VorivTwo_EnergyShop : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_EnergyShop>& ui);
    Routine OnShowUI() override;
    void Update() override;
    void RefreshUI(int index);

private:
    void RefreshLabel();
    void BuyEnergy(int card);
    void BuyItem(const std::string& prefabName, bool first);
    void Hide();

    Ref<SceneObject> btn_Close;
    std::array<Ref<Button>, 2> tabBtns;
    std::array<Ref<VorivTwoUI_EnergyShop_Tab>, 2> tabs;
    Ref<SceneObject> EnergyRoot, ShopRoot;
    Ref<Label> txt_Desc;
    std::array<Ref<VorivTwoUI_EnergyShop_Energy>, 2> energyCards;
    Ref<VorivTwoUI_EnergyShop_Card> firstShopCard;
    std::array<Ref<VorivTwoUI_EnergyShop_Card>, 6> shopCards;
    int tabIndex = 0;
    Ref<MiniGame::VorivTwo::VorivController> controller;
    float timer = 1;
};

// Opens when seven task levels are finished: its button switches double energy on.
class UIPanel_VorivTwo_DoubleEnergyTip : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_DoubleEnergyTip>& ui);

private:
    void Get();

    Ref<SceneObject> btn_get;
};

// Says for a second whether double energy is on.
class UIPanel_VorivTwo_ShowDoubleEnergyActive : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_ShowDoubleEnergyActive>& ui);
    Routine OnShowUI() override;
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;

private:
    Ref<Label> txt;
};
