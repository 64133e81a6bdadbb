#pragma once

#include "game/events/league_event/LeagueActivityData.h"
#include "game/social/league/LeagueData.h"
#include "game/social/league/LeagueWindow.h"
#include "game/social/league/panels/LeagueChestTabView.h"
#include "game/social/league/panels/WrapContent_LeagueChat.h"
#include "game/ui/framework/PopupUIBase.h"

class LeagueChatMessageBase;
class LeagueData;
class LeagueWeeklyChestData;
class PriceButton;
class TabBar;
class TextInput;
class UI_LeagueFlag_Item;
class UIPanel_LeagueChestSlot;
class UI_LeagueSearch_Item;
class UI_LeagueSearch_Tween;
class UI_League_TopTipWindow;
class UI_LeagueMember_Item;
class UI_LeagueEvent_Item;

// The league window. A player without a club finds one here (recommended clubs, a search, a form to found one); a
// member reads and writes the club chat, sees the members, the weekly chest and the club's league event.
class UIPanel_League : public PopupUIBase, public LeagueWindow {
public:
    // Emblems are "AllianceFlag" followed by 1 to this.
    static constexpr int leagueFlagCount = 20;
    // The window's tabs: three for a player without a club, seven for a member.
    enum class TabType : int {
        Search = 0,
        EditInfo = 1,
        EditFlag = 2,
        InLeague_Search = 3,
        InLeague_EditInfo = 4,
        InLeague_EditFlag = 5,
        InLeague_Members = 6,
        InLeague_Chat = 7,
        InLeague_Event = 8,
        InLeague_Chest = 9,
    };

    static void Build(PanelBuilder<UIPanel_League>& ui);

    void OnCreate() override;
    void InitPanel() override;
    // The window slides in from the right edge of the screen and back out there.
    Routine ShowPopupTween() override;
    Routine HidePopupTween() override;
    void OnRefresh() override;
    void OnRemove() override;
    // Every showing, and every change of the player's club underneath, picks the tab to show again.
    void OnShowBegin() override;
    void OnHideBegin() override;
    // The one-second tick of the chest's and the event's countdowns.
    void Update() override;

    TabType CurrentTabType() const { return currentTabType; }
    // The tab to show after a showing or a change of club: the form or the list without a club; for a member the
    // chest once when its icon asked for it, the tab already shown (the emblem choice goes back to its form), or the
    // chat.
    void RefreshAllLeaguePanel();
    // Shows a tab with its bar and content; the tab already shown is drawn again only when forced.
    void SwitchTopTab(TabType tabType, bool forceUpdate);
    void RefreshAfterLeaveLeague();
    // The league button of the HUD, drawn over the window's shade where the HUD has it while the window shows: a tap
    // on it closes the window.
    Ref<SceneObject> LeagueButton() const { return btn_League; }

    void ShowTopTip(const std::string& titleTerm, const std::string& bodyTerm) override;
    void ShowTopWindow(const std::string& title, const std::string& body);
    // Lays the chat tab out again from the club's chat and shows its newest message.
    void RefreshInLeague_ChatPanel();
    // Adds a message below the laid-out ones; the view follows it when it was near the bottom.
    void AddNewChatMessage(const Shared<LeagueChatMessageBase>& message);
    // Shows the newest message at the bottom of the view, springing there only to follow a new one.
    void RepositionLeagueChatPanel(bool useSpring);
    // A message's height in the chat's list.
    static int ChatItemHeight(const LeagueChatMessageBase& message);
    // The chat's layout, for the rows it shows.
    const Shared<LeagueChatLayout>& ChatLayout() const { return chatItemDataList; }
    Ref<WrapContent_LeagueChat> ChatList() const { return wrapContent_LeagueChat; }
    void RefreshInLeagueChestPanel();
    // The chest ranking of a week: members with points in it, by points, power, stars and id, all descending.
    static std::vector<LeagueChestMemberData> ChestRanking(const LeagueWeeklyChestData& week,
                                                           const std::vector<Shared<LeagueMemberData>>& members);
    // Draws the event tab: the club's total against its next league reward and the members' event points, or the
    // notice that the event is coming.
    void RefreshInLeagueEventPanel();
    // The ladder step that a club total stands on: thresholds strictly below it, capped at the last.
    static int LadderStep(const std::vector<int>& thresholds, int total);
    // The chest level that the points reach, walking the thresholds in order and taking each one met from the points;
    // a threshold above what is left is passed over. `left` receives what remains.
    static int TryGetLevelInIntArray(const std::vector<int>& array, int point, int& left);
    // The member tab bars with the chest's tab are shown while the week's chest runs, waits to be collected or belongs
    // to another club the player left this week; the bars without it otherwise.
    static bool ShowsChestTab(LeagueWeeklyChestState state);

    // What the search tab asks for.
    struct SearchInfo {
        std::string key;
        bool useMoreOption = false;
        LeagueType type = LeagueType::Easy;
        LeagueLanguageType languageType = LeagueLanguageType::en;
        bool onlyCanJoin = false;
    };
    // Noraml, Hard, Easy and round again.
    static LeagueType GetNextLeagueType(LeagueType type);
    // English to Korean in order, then English again; anything else goes to English.
    static LeagueLanguageType GetNextLeaguageCode(LeagueLanguageType language);
    // No limit, 50, 100, 500, 1000, a number of the player's own, and round again.
    static LeagueMinPowerLimitType NextMinPowerLimit(LeagueMinPowerLimitType type);
    // The typed minimum without spaces or line breaks; none when it is no whole number.
    static std::optional<int> ParseCustomMinPower(const std::string& text);
    // Whether saving the form would change nothing of the own club.
    static bool SameAsMyLeague(const LeagueData& edit, const LeagueData& mine);
    // The info panel's edit button: the leader's form, filled from the own club.
    void RefreshAfterLeagueInfo();

private:
    static constexpr float kListHeight = 560;
    static std::string Flag(int index);
    // Each tab's page within the window's pages.
    static void BuildChatPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages);
    static void BuildMembersPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages);
    static void BuildChestPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages);
    static void BuildEventPage(PanelBuilder<UIPanel_League>& ui, const UiNode& pages);
    // Finding a club, the search, the club form and the emblem choice.
    static void BuildFinderPages(PanelBuilder<UIPanel_League>& ui, const UiNode& pages);
    void RefreshHeader();
    // Shows the tab bar that fits the tab and the chest's state, highlights the tab and labels the bar's tabs.
    void RefreshTabBars();
    // A tab of a member bar chosen by the player.
    void ChooseTab(int bar, int tab);
    // Shows the content of the tab and hides the others'.
    void ShowTabContent();
    static bool IsListTab(TabType tab) { return tab == TabType::Search || tab == TabType::InLeague_Search; }
    // Draws the ranking and answers the player's own picture.
    std::string ReFreshOldSlotInLeagueChestPanel(const LeagueWeeklyChestData& week);
    // Fills the ranking's rows from chestTempList.
    void DrawChestRows();
    void FillLeagueList(const std::vector<Shared<LeagueData>>& leagues);
    // Draws the shown list of clubs, the search's options and the note that nothing was found.
    void RefreshSearchPanel();
    // Appends an item for the message below the last one.
    void AddChatItem(const Shared<LeagueChatMessageBase>& message);
    // The template of a message's row; empty for a kind without one.
    static std::string ChatRowTemplate(const LeagueChatMessageBase& message);
    // Messages that came while a popup covered the window are laid out once it shows again; the texts' times move
    // on.
    void RefreshChatTimes();
    Ref<SceneObject> CreateChatItem(int index);
    void RefreshChatItem(int index, Ref<SceneObject> row);
    void DestroyChatItem(int index, Ref<SceneObject> row);
    void RefreshInLeague_MembersPanel();
    void SendText();
    void Search();
    void ResetSearchInfo();
    void RefreshSearchOptions();
    void ToggleOptions();
    void NextOptionType();
    void NextOptionLanguage();
    void ToggleOnlyCanJoin();
    // Founds a club from the form, charging the emblems once the server has made it.
    void OnBtnCreateLeagueClicked();
    void Leave();
    void CollectChest();
    void ClickEventLevel();
    void ToggleEventMenu();
    void ToggleMemberMenu();
    void OpenMyLeagueInfo();
    void CloseMenus();
    void EditDailyMessage();
    // The menu's parts, filled by BuildMenu.
    struct MenuParts {
        Ref<SceneObject>& moreButton;
        Ref<SceneObject>& container;
        Ref<Widget>& widget;
        Ref<SceneObject>& table;
        Ref<SceneObject>& dailyButton;
    };
    static void BuildMenu(PanelBuilder<UIPanel_League>& ui, const UiNode& pages, const std::string& name,
                          const UiNode& buttons, const MenuParts& parts, void (UIPanel_League::*toggle)());
    // The daily message's button for the leader alone, the card's height to fit, the buttons laid out again.
    static void LayOutMenu(const Ref<Widget>& widget, const Ref<SceneObject>& table,
                           const Ref<SceneObject>& dailyButton);
    // The emblem choice: the form's emblem large, and the twenty emblems with the chosen one marked.
    void OpenEditFlag();
    void RefreshEditFlagPanel();
    void ChooseFlag(const std::string& flag);
    void SaveFlag();
    void NextType();
    void NextCreateLanguage();
    void NextMinPower();
    void ToggleVisibility();
    void SaveEdit();
    void CancelEdit();
    // The leader's form goes back to the members; from any other tab the error is logged with the tab's name.
    void BackToMembers(const std::string& error);
    std::string TabTypeName() const;
    // Puts the league button where the HUD shows its own, or hides it when the HUD shows none.
    void ShowLeagueButton();
    // Where the league button would stand over the window, as on a narrow screen where the HUD's right-hand column
    // reaches over it, the window rests to the left of the button, smaller if it must, so that the button covers none
    // of its tabs and fields.
    void KeepClearOfTheLeagueButton();
    // The form's working copy of the club: the own club's values for a member, a new club's defaults otherwise.
    Shared<LeagueData> EditData();
    void RefreshEditInfoPanel();
    void RefreshDescriptionCount();
    void OnDescriptionChanged(const std::string& text);
    void RefreshMinPower();
    // Takes the typed name and description into the working copy.
    void KeepTypedInput();
    // Changes one choice of the form: the typed texts are kept first, so that the redrawn form does not lose them.
    void ChangeEditData(const std::function<void(LeagueData&)>& change);
    // Checks the form; a failure shows in the top tip.
    bool CheckInputIsValid();
    static bool IsEditingMyLeague();
    Routine HideTipLater();
    // The countdowns of the chest and of the event, written once a second.
    void TickEverySecond();

    // The member bars: with the chest's tab, without it, and the two that add the club search.
    enum MemberBar { kWithChest, kWithoutChest, kSearchWithChest, kSearchWithoutChest, kMemberBarCount };
    // The member's four tab bars: with and without the chest's tab, and the same two while the club search shows.
    Ref<TabBar> inLeagueTabContainer;
    Ref<TabBar> inLeagueTabContainerWithoutChest;
    Ref<TabBar> inLeagueSearchTabContainer;
    Ref<TabBar> inLeagueSearchTabContainerWithoutChest;
    Ref<TabBar>& MemberTabBar(int bar);
    Ref<TabBar> createAndSearchTabContainer;
    // The highlights of the tabs: the pictures that mark the tab shown.
    Ref<Image> createAndSearch_SearchTabClickBg;
    Ref<Image> createAndSearch_CreateTabClickBg;
    Ref<Image> inLeague_ChatTab_ClickBg;
    Ref<Image> inLeague_ChatTabWithout_ClickBg;
    Ref<Image> search_Search_TabWithout_ClickBg;
    // The new-message pip of each bar's chat tab.
    Ref<SceneObject> inLeague_Pip_ChatTab;
    Ref<SceneObject> inLeague_Pip_ChatTabWithout;
    Ref<SceneObject> inLeagueSearch_Pip_ChatTab;
    Ref<SceneObject> search_Pip_ChatTabWithout;
    Ref<SceneObject>& ChatTabPip(int bar);
    Ref<SceneObject> inLeague_Pip_ChestTab;
    // Each page's container: the club's chat, members, chest and event; the recommended clubs, the search, the club
    // form and its emblem choice.
    Ref<SceneObject> inLeague_ChatContainer;
    Ref<SceneObject> inLeague_MembersContainer;
    Ref<SceneObject> inLeague_ChestContainer;
    // Shown with the chest's content: taps beside it go nowhere.
    Ref<SceneObject> inLeague_ClickBK;
    Ref<SceneObject> inLeauge_EventContainer;
    // The title over the recommended clubs, shown while the list holds them rather than a search's result.
    Ref<SceneObject> recommendContainer;
    Ref<SceneObject> searchContainer;
    Ref<SceneObject> editInfoContainer;
    Ref<SceneObject> editFlagContainer;
    // The with-chest bar's tabs and their labels, and the chest's tab of the search bar with it.
    Ref<Label> inLeague_Lbl_ChatTab;
    Ref<Label> inLeague_Lbl_MembersTab;
    Ref<Label> inLeague_Lbl_EventTab;
    Ref<Button> inLeague_Chest_Btn;
    Ref<Label> inLeague_Chest_Tab_UILabel;
    Ref<Button> inLeague_Chest_Search_Btn;
    Ref<Label> inLeague_Chest_SearchTab_UILabel;
    Ref<Label> m_name;
    Ref<Label> m_count;
    Ref<Label> m_power;
    Ref<Label> m_stars;
    Ref<SceneObject> inLeague_Member_Flag;
    Ref<Button> inLeague_Member_Flag_Btn;
    Ref<UI_League_TopTipWindow> topTipWindow;
    Ref<SceneObject> btn_League;
    Ref<SceneObject> m_searchList;
    Ref<TextInput> m_searchKey;
    Ref<UI_LeagueSearch_Tween> search_moreOptionTween;
    Ref<SceneObject> m_noResult;
    Ref<Label> m_optionType;
    Ref<Label> m_optionLanguage;
    Ref<Label> m_optionOnly;
    SearchInfo searchInfoData;
    // Set by a search's reply; the window's next drawing clears it.
    bool isSearch = false;
    Ref<ScrollView> m_chatScroll;
    Ref<WrapContent_LeagueChat> wrapContent_LeagueChat;
    // Null until the chat tab is first laid out.
    Shared<LeagueChatLayout> chatItemDataList;
    // Where the next item's top goes.
    int chatItemPosY = WrapContent_LeagueChat::messageChatScrollViewHeightHalf;
    Ref<TextInput> m_chatText;
    Ref<ScrollView> inLeague_MemberScrollView;
    Ref<SceneObject> inLeague_Member_UIGrid;
    Ref<Label> m_daily;
    Ref<Label> inLeague_Chest_Title;
    Ref<Label> inLeague_Chest_listText;
    Ref<SceneObject> inLeague_Chest_Btn_Help;
    Ref<Label> inLeague_Chest_UnopenText;
    Ref<SceneObject> inLeague_Chest_OpenObj;
    Ref<SceneObject> inLeague_Chest_Avatar;
    Ref<SceneObject> inLeague_ChestLeftIcon;
    Ref<SceneObject> inLeague_ChestRightIcon;
    Ref<SceneObject> inLeague_Chest_LeftCom;
    Ref<SceneObject> inLeague_Chest_RightLock;
    Ref<Label> inLeague_Chest_Left_NowLevelText;
    Ref<Label> inLeague_Chest_Right_NowLevelText;
    Ref<Label> inLeague_Chest_Right_leftText;
    Ref<Label> inLeague_Chest_DownTime_UILabel;
    Ref<SceneObject> inLeague_Chest_ClockObj;
    Ref<Slider> inLeague_Chest_Slider;
    Ref<Label> inLeague_Chest_Right_UILabel;
    Ref<SceneObject> inLeague_Chest_Max;
    Ref<Button> inLeague_Chest_getBtn;
    Ref<Label> inLeague_Chest_MaxGetText;
    Ref<Label> inLeague_Chest_MaxTipText;
    Ref<Label> inLeague_Chest_title;
    Ref<SceneObject> inLeague_Chest_UIGrid;
    std::vector<LeagueChestMemberData> chestTempList;
    std::vector<Ref<UIPanel_LeagueChestSlot>> ui_LeagueChest_ItemList;
    std::vector<Ref<UI_LeagueSearch_Item>> ui_LeagueSearch_ItemList;
    std::vector<Ref<UI_LeagueMember_Item>> ui_LeagueMember_ItemList;
    std::vector<Ref<UI_LeagueEvent_Item>> ui_LeagueEvent_ItemList;
    int inLeague_Chest_NowIndex = 0;
    Ref<SceneObject> inLeague_Event_TopInfo;
    Ref<SceneObject> inLeague_Event_RankingList;
    Ref<SceneObject> inLeague_Event_Grid;
    Ref<Button> inLeague_Event_ToEventLevelBtn;
    Ref<Label> inLeague_SelfPointTipLabel;
    Ref<Label> inLeague_Event_DownTimeLabel;
    Ref<Label> inLeague_Event_Current;
    Ref<Label> inLeague_Event_Target;
    Ref<Slider> inLeague_Event_Slider;
    Ref<SceneObject> lbl_Event;
    Ref<SceneObject> inLeague_Event_Btn_More;
    Ref<SceneObject> inLeague_Event_MoreContainer;
    Ref<Widget> inLeague_Event_MoreContainerWidget;
    Ref<SceneObject> inLeague_Event_MoreContainerTable;
    Ref<SceneObject> inLeague_Event_DailyButton;
    Ref<SceneObject> inLeague_Member_Btn_More;
    // The menu of the members' tab: its card, whose height fits the buttons shown, and the column of buttons in it.
    Ref<SceneObject> inLeague_Member_MoreContainer;
    Ref<Widget> inLeague_Member_MoreContainerWidget;
    Ref<SceneObject> inLeague_Member_MoreContainerTable;
    Ref<SceneObject> inLeague_Member_DailyButton;
    std::vector<LeagueEventMemberData> eventTempList;
    int inLeague_Event_NowIndex = 0;
    Ref<TextInput> m_createName;
    Ref<TextInput> m_createDesc;
    Ref<SceneObject> m_createFlag;
    Ref<Button> editInfo_Btn_Edit;
    Ref<Image> editFlag_Sprite_LeaugeFlag;
    Ref<SceneObject> m_flagGrid;
    Ref<SceneObject> editFlag_Btn_Save;
    std::vector<Ref<UI_LeagueFlag_Item>> ui_LeagueFlag_ItemList;
    Ref<Label> m_createType;
    // The create button, with its caption and the emblems that a new club costs.
    Ref<PriceButton> m_createPrice;
    Ref<Label> m_createDescCount;
    Ref<Label> m_createLanguage;
    Ref<Label> m_createMinPower;
    Ref<TextInput> m_createMinPowerCount;
    Ref<Label> m_createVisibility;
    Ref<SceneObject> m_createButton;
    Ref<SceneObject> m_saveEdit;
    Ref<SceneObject> m_cancelEdit;
    Shared<LeagueData> editLeagueData;
    TabType currentTabType = TabType::Search;
    // Seconds towards the next tick.
    float updateTime = 1;
    Routine m_tipRoutine;
};
