#pragma once

#include "game/events/collections/panels/module/CardModulePanel.h"

class Button;
class Image;
class Label;
class Slider;
class Component_Kivo_DrawnObjectIcon;

namespace Activity::CollectCard {

struct CardGroupData;
struct CollectCardDefinition;
class PageView;
class UIPanel_CollectCard;

// The icons of a reward row: one slot each, with its count; rewards beyond the slots are not shown.
struct CardRewardSlots {
    std::vector<Ref<SceneObject>> parents;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> icons;
    // The count label of each slot.
    std::vector<Ref<Label>> counts;

    // Builds `count` slots in a row.
    void Build(const UiNode& row, int count, float size);
    // Hides every slot, then shows one per reward of the key, when the model has rewards under it. Gives the tips of
    // the shown icons to the host when `tips` is set. False when the model has no rewards under the key.
    bool Fill(const std::string& rewardKey, const std::vector<Ref<SceneObject>>* tips = nullptr) const;
};

// A card's five stars of `picture` and `size` in `row`, named Star1 to Star5.
std::vector<Ref<SceneObject>> BuildCardStars(const UiNode& row, const char* picture, float size);
// Lights the first `rarity` stars of a row.
void ShowCardStars(const std::vector<Ref<SceneObject>>& stars, int rarity);

// The two faces of a card, as an album page and the card's tip show it: the owned face with its stars and, on a badge,
// the count of its spare copies; the locked face with the grey stars of its kind. Each face is gold or common.
struct CardFaceParts {
    // The owned face when `copies` (the count held) is given, else the locked face.
    void ShowFace(const CollectCardDefinition& card, const int* copies) const;

    Ref<SceneObject> inactiveBg, inactiveBg_Commom, inactiveBg_Gold, activeBg, activeBg_Commom, activeBg_Gold;
    std::vector<Ref<SceneObject>> activeStars, InActiveStars_Common, InActiveStars_Gold;
    Ref<Label> t_ExcessiveCardNum;
};

// A tile of the group list: the group's picture, name and progress, and a red point for new cards.
class Item_CardGroup : public Component {
public:
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 300;

    static void Build(PanelBuilder<Item_CardGroup>& ui);
    void InitCardGroup(const Shared<CardGroupData>& group);
    void RefreshCardGroup();
    void RefreshRedPoint();
    void OnDestroy() override;

    Ref<Button> btn_OpenCardPanel;
    Ref<Image> img_GroupCard;
    Ref<Label> t_GroupName, t_Complete, t_CollectProgress;
    Ref<Slider> slider_CollectProgress;
    Ref<SceneObject> redPoint;
    Shared<CardGroupData> groupData;
    std::string spriteName;
};

// The group list: one tile per group of the season, the album's progress and reward, and the season's time left.
class UIPanel_CardGroup : public CardModulePanel {
public:
    static constexpr int kRewardSlots = 3;

    static void Build(PanelBuilder<UIPanel_CardGroup>& ui);
    std::string ClassName() const override { return "UIPanel_CardGroup"; }
    void InitPanel() override;
    void RefreshDefault() override { RefreshPanel(); }
    void RefreshPanel();
    void AddEvent() override;
    void RemoveEvent() override;
    void UpdateEverySecond();
    void RefreshNewCardRedPoint();

    Ref<Button> btn_Close, btn_ShowTip;
    Ref<Label> t_LeftTime, t_Complete, t_RewardDesc, t_Progress;
    Ref<SceneObject> inProgressRoot;
    CardRewardSlots rewardSlots;
    // The slots of rewardSlots and their count labels.
    std::vector<Ref<SceneObject>> rewardParents;
    std::vector<Ref<Label>> t_RewardNum;
    Ref<Slider> slider_Progress;
    Ref<SceneObject> trans_Grid;
    OrderedMap<std::string, Ref<Item_CardGroup>> groupItemList;
};

// A card of an album page: owned with its picture, stars and spare copies, or locked.
class Item_CollectCard : public Component, public CardFaceParts {
public:
    static constexpr int kStars = 5;
    static constexpr float kWidth = 180;
    static constexpr float kHeight = 250;

    static void Build(PanelBuilder<Item_CollectCard>& ui);
    void InitCard(const Shared<CollectCardDefinition>& card);
    void RefreshCard(const Action<>& cardActiveCB);
    void RefreshIsNew();
    void OnDestroy() override;

    Ref<Button> btn_ShowInfo;
    Ref<Image> img_Card;
    Ref<Label> t_CardName, t_New;
    Ref<SceneObject> newCardTag;
    Shared<CollectCardDefinition> cardData;
    std::string assetKey;
};

// One page of the album: a group's header, cards, progress and reward. Its cards exist only while it is the page
// shown or a neighbour of it.
class UI_CollectCardPage : public Component {
public:
    static constexpr int kRewardSlots = 3;

    static void Build(PanelBuilder<UI_CollectCardPage>& ui);
    void InitPage(const Shared<CardGroupData>& group, const std::vector<Shared<CollectCardDefinition>>& cards,
                  Ref<UIPanel_CollectCard> album);
    void RefreshPage();
    void RefreshCardIsNew();
    void DestroyCard();
    void OnDestroy() override;

    Ref<Image> t_GroupHead;
    Ref<Label> t_SuperStory, t_RewardDesc, t_Progress, t_CompleteGroup, t_GroupName;
    Ref<SceneObject> notCompleteRoot;
    CardRewardSlots rewardSlots;
    // The slots of rewardSlots and their count labels.
    std::vector<Ref<SceneObject>> rewardParents;
    std::vector<Ref<Label>> t_RewardNums;
    std::vector<Ref<SceneObject>> go_tips;
    Ref<Slider> slider_Progress;
    Ref<SceneObject> itemGroup;
    std::vector<Ref<Item_CollectCard>> itemList;
    Shared<CardGroupData> cardGroupData;
    Ref<UIPanel_CollectCard> uIPanel_CollectCard;
    std::string assetKey;
};

// The album: one page per group, paged sideways, with arrows.
class UIPanel_CollectCard : public CardModulePanel {
public:
    static constexpr float kPagesHeight = 1620;

    static void Build(PanelBuilder<UIPanel_CollectCard>& ui);
    std::string ClassName() const override { return "UIPanel_CollectCard"; }
    void InitPanel() override;
    void RefreshDefault() override;
    void RefreshPanel(const std::string& groupName);
    void RefreshEvent() { RefreshPanel(""); }
    void TweenPageClick(bool right);
    void OnPageChange(int pageIndex);
    std::string CurShowGroupName() const;
    void RefreshPageWhenTweenToIt();
    void CreatCardAndDestroy();
    void OnDestroy() override;
    void LateUpdate() override;

    Ref<Button> btn_Close, btn_ShowTip, btn_Left, btn_Right;
    Ref<Widget> trans_Pages;
    Ref<PageView> pageView;
    OrderedMap<std::string, Ref<UI_CollectCardPage>> pageDic;
    float canvasWidth = 0;
    int curPageIndex = -1;

private:
    Routine JumpAfterBuild();
    void PlacePages();
};

} // namespace Activity::CollectCard
