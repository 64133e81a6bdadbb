#pragma once

#include "game/core/data/RewardPack.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

namespace Activity::CollectCard {
struct CardGroupData;
struct CollectCardDefinition;
} // namespace Activity::CollectCard

class Button;
class Component_Kivo_DrawnObjectIcon;
class Image;
class Label;

// Opens the page of one card group.
class UIPanelData_CollectCard : public ModalDialogDefinition {
public:
    explicit UIPanelData_CollectCard(std::string groupName)
        : ModalDialogDefinition("Kivo/CollectCard/UIPanel_CollectCard", UIShowLayer::Popup),
          str_GroupName(std::move(groupName)) {}

    std::string str_GroupName;
};

// Opens the large view of one card.
class ShowCard : public ModalDialogDefinition {
public:
    explicit ShowCard(std::string cardName)
        : ModalDialogDefinition("Kivo/CollectCard/UIPanel_ShowCard", UIShowLayer::Popup),
          str_cardName(std::move(cardName)) {}

    std::string str_cardName;
};

// A card of the album, owned (its picture, name, stars and how many are held) or locked (its name and stars only).
class Item_Card : public UIBase {
public:
    static constexpr int kStars = 5;
    static constexpr float kWidth = 200;
    static constexpr float kHeight = 280;

    static void Build(PanelBuilder<Item_Card>& ui);
    void RefreshData(const Shared<Activity::CollectCard::CollectCardDefinition>& definition, bool IsCanShow,
                     bool isAsyncImg);
    void ChickNew();
    void Click();
    // Fetches a downloadable picture by its item name into the image, if the image is still there when it arrives.
    static void LoadPicture(Ref<Component> owner, Ref<Image> image, const std::string& itemName);

    Ref<SceneObject> go_Lock, go_NormalLockBG, go_GoldLockBG, grid_NormalLockStar, grid_GoldLockStar;
    Ref<Label> t_normalLockName, t_goldLockName;
    std::vector<Ref<SceneObject>> list_NormalLockStar, list_GoldLockStar;
    Ref<SceneObject> go_Unlock, go_NormalUnlockBG, go_GoldUnlockBG, grid_UnlockStar;
    Ref<Label> t_UnlockName;
    Ref<Image> img_Card;
    std::vector<Ref<SceneObject>> list_UnlockStar;
    Ref<SceneObject> go_count, go_new, btn_click;
    Ref<Label> t_count;

    Shared<Activity::CollectCard::CollectCardDefinition> cardDefinition;
    bool canshow = false;
};

// The page of one group: its cards, the time left, and the group's reward with its claim. The arrows page through
// the season's groups.
class UIPanel_CollectCard : public PopupUIBase {
public:
    static constexpr int kSlots = 9;
    static constexpr int kMostColumns = 5;

    // The grid's columns for a group of that many cards, so that its rows are as even as they can be.
    static int CardColumns(int cards);
    static constexpr Color kClaimOutline = Color(27 / 255.f, 94 / 255.f, 25 / 255.f, 1);
    static constexpr Color kGreyOutline = Color(0.5f, 0.5f, 0.5f, 1);

    static void Build(PanelBuilder<UIPanel_CollectCard>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    void Init(const std::string& cardGroupName, bool isAsync);
    void ChangePage();
    void RefreshUI(bool isAsync);
    void RefreshReward();
    void RefreshClaimButton();
    void UpdateEverySecond();
    void AddEvent();
    void RemoveEvent();
    void PageLeft();
    void PageRight();
    void ClickGetReward();
    bool CanClaim() const { return canClaim; }
    // The time left in the season, in its two largest units.
    static std::string SeasonTimeLeft();

    Ref<SceneObject> btn_Close, btn_leftPage, btn_rightPage, go_Claimed;
    Ref<Button> btn_GetReward;
    Ref<Label> t_Time, t_Title, t_RewardTip, t_RewardNum;
    std::vector<Ref<Item_Card>> list_card;
    Ref<Component_Kivo_DrawnObjectIcon> Drawn_RewardIcon;

    RewardPackContainer rewardContainer;
    Shared<Activity::CollectCard::CardGroupData> cardGroupData;
    int showPage = 0;
    bool isClaimed = false;
    bool canClaim = false;
};

// One card, large. A tap anywhere closes it.
class UIPanel_ShowCard : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_ShowCard>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

    Ref<Item_Card> showCard;
    std::string str_cardName;
};
