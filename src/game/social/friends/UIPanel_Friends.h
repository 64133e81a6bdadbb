#pragma once

#include "game/social/friends/FriendsSystem.h"
#include "game/ui/framework/PopupUIBase.h"

class TabBar;
class TextInput;

// The player's window on the friends manager. Tab 0 lists the player's own row and the friends, with a gift and a
// visit button each (or a delete button in edit mode), the gifts left today and the share-invite reward; tab 1 the
// gifts and friend requests that came in; tab 2 a search by tag and the suggested players.
class UIPanel_Friends : public PopupUIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UIPanel_Friends";

    static void Build(PanelBuilder<UIPanel_Friends>& ui);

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

    int CurrentTab() const { return currentBtnIndex; }

private:
    static Ref<UIPanel_Friends> Shown();
    bool IsShownOn(int tab) const;
    void AddFriendRow(const FriendsData_People& people, bool myself);
    void AddMessageRow(const FriendsData_Message& message);
    void AddSearchRow(const FriendsData_People& people, bool isSearch,
                      const std::optional<FriendsData_People>& friendData);
    Routine TickCountdowns();
    void UpdateCountdowns();

    int currentBtnIndex = -1;
    bool isActiveEditMode = false;
    bool isFirstRefresh = false;
    DateTime giveGiftRefreshEndDateTime;

    Ref<TabBar> m_tabs;
    Ref<SceneObject> m_pages[3];
    Ref<SceneObject> friendList_Grid;
    Ref<Label> friendList_friendsCount;
    Ref<Label> friendList_canGiveGiftCount;
    Ref<Label> friendList_Label_CountDown;
    Ref<Label> tipsLabel;
    std::vector<Ref<Image>> progressLightBG;
    Ref<Label> label_RemainRewardCount;
    Ref<SceneObject> message_Grid;
    Ref<Label> message_Label_TotalCollectedGift;
    Ref<SceneObject> message_CollectedAllBtn;
    Ref<SceneObject> message_Label_NoneMessage;
    Ref<SceneObject> search_Grid;
    Ref<TextInput> search_Input;
    Ref<Label> search_BottomTagTip;
    Ref<Label> search_ScrollViewTip;
    Ref<Label> search_RecommendFriendCountDown;
    Ref<SceneObject> search_Label_NoneSearched;
    Ref<SceneObject> loginBtn;
    Ref<SceneObject> loadingIconGO;
};
