#pragma once

#include "game/social/rankings/Activity_GlobalRankingList.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class Image;
class KivoCustom_UIWrapContent;
class Label;
class ScrollView;
class UI_Activity_Rank_AddFriend;

// One row of a ranking list: medal or place, avatar, stars, name and score with the activity's score icon.
class UI_GlobalRankingList_Item : public Component {
public:
    static constexpr float kWidth = 960;
    static constexpr float kHeight = 100;
    static inline const Color brownColor = Color(130 / 255.f, 45 / 255.f, 0);
    static inline const Color blueColor = Color(36 / 255.f, 121 / 255.f, 152 / 255.f);

    static void Build(PanelBuilder<UI_GlobalRankingList_Item>& ui);
    // `rank` is the row's place in the list, from 0; `avatar` a picture name; a star count below 1 shows no stars.
    void SetItem(bool isMe, int rank, const std::string& avatar, int starCount, const std::string& playerName,
                 const std::string& score, Action<> clickAvatarCB, const std::string& scoreIcon);
    void ClickAvatar();

    Ref<SceneObject> bg_0, bg_1, bg_Me;
    Ref<SceneObject> levelContainer_Normal, levelContainer_Me;
    Ref<Label> lbl_levelContainer_Normal, lbl_levelContainer_Me;
    Ref<Image> lbl_Top3Icon;
    Ref<Image> avatarTexture;
    Ref<SceneObject> starCountContainer;
    Ref<Label> lbl_starCount;
    Ref<Label> lbl_ProfileName;
    Ref<SceneObject> pointIcon, kingIcon;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> lbl_Score;
    Action<> clickAvatarCB;
    bool IsMe = false;
};

// Opens the ranking lists of one activity, with the icon that its scores show.
class UIPanelData_GlobalRankingList : public ModalDialogDefinition {
public:
    UIPanelData_GlobalRankingList(RankingListActivityType rankingListType, std::string scoreIcon);

    RankingListActivityType rankingListType;
    std::string scoreIcon;
};

// The friends, league and global ranking lists of an activity on tabs. The league tab is there only for a player in
// a league. Each tab shows its last list at once and asks the server for a fresh one.
class UIPanel_GlobalRankingList : public PopupUIBase {
public:
    using PlayerDataList = Activity_GlobalRankingList::PlayerDataList;
    static constexpr int oneGridWidth = 100;
    static constexpr int kPlainRows = 12;
    static constexpr int kMostPlainRows = 8;
    static constexpr int kGlobalRows = 200;

    static void Build(PanelBuilder<UIPanel_GlobalRankingList>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnShowBegin() override;
    void OnDisable() override;

    Routine SwitchAuto();
    Routine SwitchTab(int tabIndex, bool forceUpdate);
    void ClickTab(int tabIndex);
    void CreateRankList(const std::optional<PlayerDataList>& playerDataList, int minCreateCount);
    void ScrollViewTween(const std::optional<PlayerDataList>& playerData, int minCount);
    void ShowAddFriendContainer(bool isTop3, Vec3 worldPos, const std::string& name, const std::string& uid);
    void HideAddFriendContainer();
    void ClickClose();

    Ref<ScrollView> scrollView;
    Ref<SceneObject> wrapContentRoot;
    Ref<Widget> uiGrid;
    Ref<SceneObject> btn_Close;
    Ref<Label> lbl_title;
    Ref<SceneObject> tabContainer2, tabContainer3;
    std::array<Ref<SceneObject>, 2> tabContainer2_btnArray, tabContainer2_LightBgArray;
    std::array<Ref<Label>, 2> tabContainer2_lblArray;
    std::array<Ref<SceneObject>, 3> tabContainer3_btnArray, tabContainer3_LightBgArray;
    std::array<Ref<Label>, 3> tabContainer3_lblArray;
    Ref<UI_Activity_Rank_AddFriend> addFriendContainer;
    std::vector<Ref<UI_GlobalRankingList_Item>> rows;

    int currentTabIndex = 0;
    RankingListActivityType rankingListType = RankingListActivityType::Point;
    std::string scoreIcon;
    bool isRefresh = false;
    bool hasLeague = false;
    std::string currentAddFriendContainerShowUID;

private:
    bool KindIsKnown() const;
    void Highlight();
    void FillRow(const Ref<UI_GlobalRankingList_Item>& row, int position);
    void RemoveRecycling();
    void RequestTab(int tabIndex);

    // The list that the rows show, and how the row parent lays out without recycling.
    PlayerDataList m_shown;
    Flow m_plainFlow;
    Vec2 m_plainPivot{0.5f, 0.5f};
    Sizing m_plainHeightSizing = Sizing::Fit;
    bool m_recycling = false;
};
