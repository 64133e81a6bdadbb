/*
 * Declares the joker exchange as four panels, in the order a player meets them, and two components
 * that show the choices. The state handed on is small: the first three panels are refreshed with a
 * joker's name, the last with a card's name and two flags. Each panel can also open without
 * arguments through RefreshDefault, which in the first three falls back on the same static lookup,
 * so they agree on the joker. Two of the panels show time left and tie their time event to the
 * AddEvent and RemoveEvent hooks.
 */
#pragma once

#include "game/events/collections/panels/module/CardModuleAlbum.h"

namespace Activity::CollectCard {

// Step 1: a joker has arrived; a tap goes on to the choice.
class UIPanel_GetjokerCard : public CardModulePanel {
public:
    static void Build(PanelBuilder<UIPanel_GetjokerCard>& ui);
    std::string ClassName() const override { return "UIPanel_GetjokerCard"; }
    void InitPanel() override;
    // Opening without arguments passes an empty closeCB, so code that runs the callback has to
    // test it first.
    void RefreshDefault() override { RefreshPanel(CollectCardSystem_JokerName(), {}); }
    void RefreshPanel(const std::string& jokerName, Action<> closeCB);
    void TapToChoose();

    Ref<Button> btn_TapToChoose;
    Ref<SceneObject> commomCard, goldCard;
    Ref<Label> t_Fantastic, t_GetNew, t_TapToClaim;
    std::string cardName;
    Action<> closePanelCB;

    // The joker held first, or the common joker's name.
    static std::string CollectCardSystem_JokerName();
};

// Step 2: the joker's time left, and the way on to the choice.
class UIPanel_ChooseNow : public CardModulePanel {
public:
    static void Build(PanelBuilder<UIPanel_ChooseNow>& ui);
    std::string ClassName() const override { return "UIPanel_ChooseNow"; }
    void InitPanel() override;
    void RefreshDefault() override { RefreshPanel(UIPanel_GetjokerCard::CollectCardSystem_JokerName()); }
    void RefreshPanel(const std::string& jokerName);
    void UpdateEverySecond();
    // The hooks only forward. Whatever AddTimeEvent registers, RemoveTimeEvent has to undo, or a
    // removed panel would still be called.
    void AddEvent() override { AddTimeEvent(); }
    void RemoveEvent() override { RemoveTimeEvent(); }
    void AddTimeEvent();
    void RemoveTimeEvent();

    Ref<Button> btn_Close, btn_Confirm;
    Ref<Label> t_LeftTime, t_Desc, t_ChooseNow;
    Ref<SceneObject> commomCard, goldCard;
    std::string jokeyCardName;
};

// One card that a joker can become.
class Item_ChooseCard : public Component {
public:
    static constexpr float kWidth = 170;
    static constexpr float kHeight = 236;

    static void Build(PanelBuilder<Item_ChooseCard>& ui);
    void InitCard();
    // Takes the same three values in the same order as UIPanel_FixChoose::RefreshPanel, so a
    // chosen item's state can be handed on unchanged. Both flags are bool, so the compiler won't
    // notice if they are swapped.
    void RefreshCard(bool isGold, const std::string& name, bool lackOne);
    void OnDestroy() override;

    Ref<Button> btn_Choose;
    Ref<Image> img_Card;
    Ref<Label> t_CardName, t_IsNew, t_LackOne, t_ExcessiveNum;
    // Two parallel sets of parts, inactive and active, each with its own root and its own common
    // and gold background.
    Ref<SceneObject> onlyLackOne, InActiveRoot, goldBg_InActive, commonBg_InActive, activeRoot, goldBg_Active,
        commonBg_Active;
    // The inactive set keeps separate stars for common and gold cards, while the active set has
    // one list for both.
    std::vector<Ref<SceneObject>> inActiveStars_Common, inActiveStars_Gold, activeStars;
    bool isGoldJokey = false;
    std::string cardName;
    bool lackOnlyOne = false;

private:
    std::string m_heldKey;
};

// A group of the joker's choice, with the cards that the joker may become.
class UI_ChooseCardGroup : public Component {
public:
    static constexpr int kRewardSlots = 3;

    static void Build(PanelBuilder<UI_ChooseCardGroup>& ui);
    void InitPage(const Shared<CardGroupData>& group);
    void RefreshPage(const std::string& groupName, bool isGoldJokey);
    void RefreshItems(bool isGoldJokey);
    void OnDestroy() override;

    Ref<Image> img_HeadIcon;
    Ref<Label> t_GroupName, t_OwnCardsThisGroup, t_SetPrize;
    CardRewardSlots RewardParents;
    // The count labels of RewardParents.
    std::vector<Ref<Label>> t_RewardNums;
    Ref<SceneObject> trans_CardParent;
    // A vector of pairs despite its name: it keeps insertion order, finding a card means a linear
    // search, and nothing refuses a duplicate.
    std::vector<std::pair<Shared<CollectCardDefinition>, Ref<Item_ChooseCard>>> cardDic;
    int lackCardsThisGroup = 0;
    std::string assetKey;
};

// Step 3: every group with the cards that the joker may become.
class UIPanel_JokerCardChoose : public CardModulePanel {
public:
    static void Build(PanelBuilder<UIPanel_JokerCardChoose>& ui);
    std::string ClassName() const override { return "UIPanel_JokerCardChoose"; }
    void InitPanel() override;
    void RefreshDefault() override { RefreshPanel(UIPanel_GetjokerCard::CollectCardSystem_JokerName()); }
    void RefreshPanel(const std::string& jokerName);
    void RefreshLeftTime();
    void AddEvent() override { AddTimeEvent(); }
    void RemoveEvent() override { RemoveTimeEvent(); }
    void AddTimeEvent();
    void RemoveTimeEvent();

    Ref<Button> btn_Close, btn_ShowTip, btn_OnlyShowDontHaveCard, btn_ConfirmChoose;
    Ref<SceneObject> commomCard, goldCard, trans_CardGroup, OnlyShowDontHaveCardTag;
    Ref<Label> t_CountDownTime, t_ChooseYouWant, t_OnlyShowLack;
    OrderedMap<std::string, Ref<UI_ChooseCardGroup>> pagesDic;
    std::string jokeyCardName;
};

// Step 4: the card chosen, to confirm.
class UIPanel_FixChoose : public CardModulePanel {
public:
    static void Build(PanelBuilder<UIPanel_FixChoose>& ui);
    std::string ClassName() const override { return "UIPanel_FixChoose"; }
    void InitPanel() override;
    // Not inline like the other panels' versions, because a joker's name isn't enough here:
    // RefreshPanel needs a card and its two flags.
    void RefreshDefault() override;
    void RefreshPanel(bool isGold, const std::string& name, bool lackOne);
    void Confirm();

    Ref<Button> btn_Confirm, btn_Cancel;
    Ref<Label> t_CardYouWant, t_Confim, t_Cancel;
    Ref<SceneObject> trans_ItemParent;
    // The same component as in the groups, so the card to confirm is drawn by the same code as the
    // one that was tapped.
    Ref<Item_ChooseCard> item;
    bool isGoldJokey = false;
    std::string cardName;
    bool lackOnlyOne = false;
};

} // namespace Activity::CollectCard
