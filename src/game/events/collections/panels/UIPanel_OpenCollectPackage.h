#pragma once

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Image;
class Label;

// One card of an opened pack, face down until it is tapped.
class Item_FlipCard : public UIBase {
public:
    static constexpr int kStars = 5;
    static constexpr float kWidth = 230;
    static constexpr float kHeight = 320;
    static constexpr float kHalfFlipSeconds = 0.5f;

    static void Build(PanelBuilder<Item_FlipCard>& ui);
    void Init(const std::string& cardName, Action<> clickCallback);
    void DOFlipCard();
    bool IsOpen() const { return isOpen; }

    Ref<SceneObject> go_CardBG, go_normalOutLine, go_goldOutLine, btn_Click, grid_star;
    Ref<Image> img_Card;
    std::vector<Ref<SceneObject>> goList_Star;
    Ref<Label> t_CardName;

private:
    Action<> ClickCallBack;
    bool isOpen = false;
    std::string m_cardName;
};

// Opens the card packs of a reward one after another: the closed pack shakes, a tap lays its cards out face down, and
// once each has been flipped the close button moves on to the next pack. While the album is not running the packs
// pay their coins instead, so that a reward is never lost.
class UIPanel_OpenCollectPackage : public PopupUIBase {
public:
    static constexpr int kSlots = 5;
    static constexpr float kShakeSeconds = 0.5f;

    static void Build(PanelBuilder<UIPanel_OpenCollectPackage>& ui);
    void OnRefresh() override;
    void OnHideBegin() override;
    void DoCardOpen();
    void ClickOpenPackage();

    Ref<Label> t_title, t_desc, t_leftCount;
    Ref<SceneObject> btn_close, go_package, trans_CardGroup;
    Ref<Image> img_package;
    std::vector<Ref<Item_FlipCard>> cardLsit;
    int openCount = 0;
    OrderedMap<std::string, int> CardPackageDict;
    bool isOpenPackage = false;

private:
    void OnCardFlipped();
    // Pays the packs as coins when the album cannot take their cards; true when it did.
    bool PayPacksAsCoins();

    TweenHandle m_shake;
    bool m_started = false;
};
