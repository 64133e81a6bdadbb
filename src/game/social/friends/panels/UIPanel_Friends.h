#pragma once

#include "game/social/friends/FriendsSystem.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;
class ScrollView;
class TextInput;

// One tab of the friends panel: its chosen and unchosen looks, exactly one of which shows, and its caption.
class UI_Friends_TabItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_Friends_TabItem>& ui);
    void SetSelected(bool selected);
    void OnClick();

    Ref<Image> selectedBg;
    Ref<Image> unSelectedBg;
    Ref<Label> tabLabel;
    Action<> ClickCB;
};

// One row of the friends panel's lists, in one of four modes: a friend (or the player's own row), a friend in edit
// mode, a gift or friend request that came in, and a player to add. Each mode shows one of three action containers;
// each button runs the action stored for it, when there is one.
class UI_Friends_Item : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_Friends_Item";
    static void Build(PanelBuilder<UI_Friends_Item>& ui);

    // The player's own row (no gift button; the enter button opens the profile) or a friend's.
    void SetFriendItem(const FriendsData_People& people, bool myself, bool editMode, bool sentToday, bool canGive);
    void SetMessageItem(const FriendsData_Message& message);
    void SetAddFriendItem(const FriendsData_People& people, bool isFriend, bool asked);
    // A list lays its rows out once with their names left out, which shows how wide the rest of each row is; FitName
    // then gives the name the room that is left beside the avatar, numbers and buttons, so that it stands on one line
    // wherever that room holds it, and wraps within it otherwise, which leaves the buttons whole.
    void LeaveNameOut();
    void FitName();

    Ref<Image> myselfBg;
    Ref<Image> normalBg;
    Ref<SceneObject> friendAction_Container;
    Ref<SceneObject> messageAction_Container;
    Ref<SceneObject> addFriendAction_Container;
    Ref<Label> messageLabel;
    Action<> friendList_giveGiftCB;
    Action<> friendList_enterBtnCB;
    Action<> friendList_deleteBtnCB;
    Action<> message_acceptCB;
    Action<> message_declineCB;
    Action<> addFriend_visitCB;
    Action<> addFriend_requestAddFriendCB;

private:
    void SetPerson(const FriendsDataCore& person, bool myself);
    void SetPowerAndStars(const FriendsData_People& people, bool shown);
    static void Run(const Action<>& action);

    Ref<Widget> line;
    Ref<Widget> who;
    Ref<Widget> spacer;
    Ref<Image> avatarTexture;
    std::string shownAvatar;
    bool nameLeftOut = false;
    Ref<Label> nameLabel;
    Ref<SceneObject> powerAndStars;
    Ref<Label> powerLabel;
    Ref<Label> starLabel;
    Ref<SceneObject> giveGiftBtn;
    Ref<Label> giveGiftBtnLabel;
    Ref<SceneObject> giveGiftCheckIcon;
    Ref<SceneObject> enterBtn;
    Ref<Label> enterBtnLabel;
    Ref<SceneObject> deleteBtn;
    Ref<Label> acceptBtnLabel;
    Ref<Label> declineBtnLabel;
    Ref<SceneObject> addFriendBtn;
    Ref<Label> addFriendBtnLabel;
    Ref<SceneObject> addFriendCheckIcon;
};

// The player's window on the friends manager. Tab 0 lists the player's own row and the friends, with a gift and a
// visit button each (or a delete button in edit mode), the gifts left today and the share-invite reward; tab 1 the
// gifts and friend requests that came in; tab 2 a search by tag and the suggested players.
class UIPanel_Friends : public PopupUIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UIPanel_Friends";

    static void Build(PanelBuilder<UIPanel_Friends>& ui);
    // The time until the day's gifts can be sent again, in two of the short units d, h, m and s.
    static std::string GiftsRenewIn(TimeSpan left);

    void OnCreate() override;
    void InitPanel() override;
    void OnRefresh() override;
    void OnRemove() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    virtual void ClickLoginBtnEvent();

    void ClickEditBtn();
    void ClickShareBtn();
    void ClickShareInfoBtn();
    void ClickBottomRewardBtn();
    void ClickCollectAllMessageBtn();
    void ClickSearchBtn();
    void ClickCopyTagBtn();

    void SwitchTabBtn(int btnIndex, bool forceUpdate);
    void RefreshFriendsUIItemList(bool forceResetPos);
    void RefreshMessageUIItemList();
    void RefreshSearchUIItemList(bool isSearch, const std::optional<FriendsData_People>& friendData);
    void ClearSearchUIItemList(bool isSearch);
    void RefreshShareTip();
    void OnShareSucessCB();
    void Update() override;

    int CurrentTab() const { return currentBtnIndex; }

private:
    static Ref<UIPanel_Friends> Shown();
    bool IsShownOn(int tab) const;
    // Fills the rows of a list in order: rows of the last build are reused, missing ones come from the pool and those
    // left over go back to it.
    void ReuseRows(std::vector<Ref<UI_Friends_Item>>& rows, const Ref<SceneObject>& grid, int count,
                   const std::function<void(const Ref<UI_Friends_Item>&, int)>& fill);
    void UpdateCountdowns();

    int currentBtnIndex = -1;
    bool isActiveEditMode = false;
    bool isFirstRefresh = false;
    std::vector<Ref<UI_Friends_Item>> friends_ItemList;
    std::vector<Ref<UI_Friends_Item>> message_ItemList;
    std::vector<Ref<UI_Friends_Item>> search_ItemList;
    float timer = 1;
    DateTime giveGiftRefreshEndDateTime;
    TimeSpan timeSpan;
    float inviteShareTimeAgo = 0;
    float recommendTimeAgo = 0;

    std::vector<Ref<UI_Friends_TabItem>> friendsTabItem;
    // Friends.
    Ref<SceneObject> friendList_Container;
    Ref<SceneObject> friendList_mask;
    Ref<ScrollView> friendList_ScrollView;
    Ref<SceneObject> friendList_Grid;
    Ref<Label> friendList_friendsCount;
    Ref<Label> friendList_canGiveGiftCount;
    Ref<Label> friendList_Label_CountDownTitle;
    Ref<Label> friendList_Label_CountDown;
    Ref<Label> tipsLabel;
    std::vector<Ref<Image>> progressLightBG;
    Ref<Label> label_RemainRewardCount;
    Ref<Component_Kivo_DrawnObjectIcon> BottomReward_drawnObjectIcon;
    // Messages.
    Ref<SceneObject> message_Container;
    Ref<SceneObject> message_mask;
    Ref<ScrollView> message_ScrollView;
    Ref<SceneObject> message_Grid;
    Ref<Label> message_Label_TotalCollectedGift;
    Ref<SceneObject> message_CollectedAllBtn;
    Ref<SceneObject> message_Label_NoneMessage;
    // Search.
    Ref<SceneObject> search_Container;
    Ref<SceneObject> search_mask;
    Ref<ScrollView> search_ScrollView;
    Ref<SceneObject> search_Grid;
    Ref<Label> search_inputLabel;
    Ref<TextInput> search_Input;
    Ref<SceneObject> search_searchBtn;
    Ref<Button> search_searchBtnCollider;
    Ref<Label> search_BottomTagTip;
    Ref<Label> search_ScrollViewTip;
    Ref<Label> search_RecommendFriendCountDown;
    Ref<SceneObject> search_Label_NoneSearched;
    Ref<SceneObject> loginBtn;
    Ref<Label> loginBtnUILabel;
    // Shared.
    Ref<SceneObject> loadingIconGO;
};
