#pragma once

#include "game/events/league_event/LeagueActivityData.h"
#include "game/social/league/LeagueData.h"
#include "game/social/league/panels/LeagueChestTabView.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIPoolManager.h"

class LeagueChatMessageBase;
class PriceButton;
class LeagueData;
struct LeagueMemberData;
class TextInput;

// A club in a list: its flag, name, members and power, with a button that opens its info panel.
class UI_LeagueSearch_Item : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueSearch_Item";
    static void Build(PanelBuilder<UI_LeagueSearch_Item>& ui);
    void SetItemInfo(const Shared<LeagueData>& data);
    void ClickItemBtn();

    Shared<LeagueData> leagueData;

private:
    Ref<Button> searchItemBtn;
    Ref<Image> leagueIcon;
    Ref<Label> lbl_leagueName;
    Ref<Label> lbl_memberCount;
    Ref<Label> lbl_powerCount;
};

// A member of the player's club, with its place, picture, name, last time online, stars and power; a tap on the row or
// its button opens the member panel. The player's own row has its own background, colours and the "You" mark; a
// leader's mark stands before the leader's name.
class UI_LeagueMember_Item : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueMember_Item";
    static void Build(PanelBuilder<UI_LeagueMember_Item>& ui);
    void SetMemberItemInfo(const Shared<LeagueMemberData>& data);
    void OnBtnItemClicked();
    void OnEnable() override;

    // Where the own mark and the name stand in the row's coordinates; the name's line is kLineY above the middle.
    struct Places {
        std::optional<float> yourX;
        float nameX;
    };
    static Places PlacesOf(bool mine, bool leader);
    static constexpr float kLineY = 21;

    Shared<LeagueMemberData> memberData;
    Ref<SceneObject> myselfContainer;
    Ref<SceneObject> normalContainer;
    Ref<Label> lbl_MemberName;
    Ref<SceneObject> yourContainer;
    Ref<Label> lbl_Your;
    Ref<Label> lbl_OnlineState;
    Ref<Label> lbl_MemberPower;
    Ref<Image> texture_Avatar;
    Ref<Label> lbl_LeagueLevel;
    Ref<SceneObject> leaderIcon;

private:
    Ref<Label> lbl_Star;
    Ref<SceneObject> btn_Info;
};

// A member's place in a ranking of the club: a medal for the first three, the place's number after them, the
// member's picture and the leader's mark. A tap opens the member panel.
class UI_LeagueRankedMemberRow : public UIBase {
public:
    void OnBtnItemClicked();

    Ref<SceneObject> leaderIcon;

protected:
    // The place counts from 1; the number's object is hidden under a medal.
    void ShowRankedMember(const Shared<LeagueMemberData>& member, int place, const Ref<Image>& medal,
                          const Ref<SceneObject>& number, const Ref<Label>& numberText);

    Shared<LeagueMemberData> rankedMember;
    Ref<Image> texture_Avatar;
};

// A member's place in the league event: the badge of the first three or the place, the name, the last time online,
// the coins and the event points. The player's own row has its own background, the "Your" mark and green texts.
class UI_LeagueEvent_Item : public UI_LeagueRankedMemberRow {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueEvent_Item";
    static void Build(PanelBuilder<UI_LeagueEvent_Item>& ui);
    void SetEventItemInfo(const LeagueEventMemberData& data, int rank);
    void OnEnable() override;

    // Where the name and the own mark stand in the row's coordinates: the name's left end, and the right end of the
    // own mark (none for another member's row).
    struct Places {
        float nameX;
        std::optional<float> myselfItemX;
    };
    static Places PlacesOf(bool mine, bool leader);
    static constexpr float kNameY = 20.5f;
    static constexpr float kMyselfItemY = 23.5f;

    LeagueEventMemberData eventMemberData;
    std::string eventScoreShow;
    Ref<SceneObject> myselfContainer;
    Ref<SceneObject> normalContainer;
    Ref<SceneObject> myselfItem;
    Ref<Label> memberNameLabel;
    Ref<Label> myNameLabel;
    Ref<Label> outlineStateLabel;
    Ref<Label> getMagicCoinCountLabel;
    Ref<Label> scoreLabel;
    Ref<Label> rankLabel;
    Ref<Label> yourLabel;
    Ref<SceneObject> goldRank;
    Ref<SceneObject> silverRank;
    Ref<SceneObject> copperRank;
    Ref<SceneObject> normalRank;
};

// Rows of a list are kept between drawings: the rows of the last drawing are filled again in order, missing ones are
// made, and those left over are handed back.
template <class Row, class Entry, class Make, class Fill, class Drop>
void ReuseRows(std::vector<Row>& rows, const std::vector<Entry>& entries, Make make, Fill fill, Drop drop) {
    std::vector<Row> old = std::move(rows);
    rows.clear();
    size_t next = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        Row row = next < old.size() ? old[next++] : make();
        if (!row) {
            Log::Warning("item is null");
            continue;
        }
        rows.push_back(row);
        fill(row, entries[index], static_cast<int>(index));
    }
    for (; next < old.size(); ++next)
        drop(old[next]);
}

// A list's rows come from its row template and go back to it; the rows of the last drawing are filled again.
template <class Row, class Entry, class Fill>
void DrawRows(std::vector<Ref<Row>>& rows, const Ref<SceneObject>& parent, const std::vector<Entry>& entries,
              Fill fill) {
    ReuseRows(
        rows, entries,
        [&parent] {
            const Ref<SceneObject> object = UIPoolManager::Spawn(Row::kTemplate, parent);
            return object ? object->template GetComponent<Row>() : Ref<Row>();
        },
        fill, [](const Ref<Row>& row) { UIPoolManager::UnSpawn(Row::kTemplate, row->Object(), 10); });
}

// A member's place in the weekly chest, with the member's points; the own row in its own colours.
class UIPanel_LeagueChestSlot : public UI_LeagueRankedMemberRow {
public:
    static constexpr const char* kTemplate = "Kivo/UIPanel_LeaguChestSlot";
    // The medals of places 1 to 3.
    static constexpr const char* firstLevel_spriteName = "RankingListGoldMedal";
    static constexpr const char* secondLevel_spriteName = "RankingListSilverMedal";
    static constexpr const char* thirdLevel_spriteName = "RankingListCopperMedal";
    static void Build(PanelBuilder<UIPanel_LeagueChestSlot>& ui);
    void SetMemberItemInfo(const LeagueChestMemberData& data, int num);

    LeagueChestMemberData memberData;

private:
    Ref<SceneObject> myselfContainer;
    Ref<SceneObject> normalContainer;
    Ref<Label> lbl_self_MemberName;
    Ref<Label> lbl_self_OnlineState;
    // The member's points, in the own row's look and in the others'.
    Ref<Label> lbl_Myself_MemberPower;
    Ref<Label> lbl_MemberPower;
    Ref<Label> lbl_you;
    Ref<Image> LeagueLevelFrontSprite;
    Ref<SceneObject> LeagueLevelOtherSprite;
    Ref<Label> lbl_LeagueLevel;
};

// The drawer of the club search's options. Closed, its option buttons take no taps; it opens with its arrow turning,
// its options sliding down into view and its background growing under them, and closes the same way back.
class UI_LeagueSearch_Tween : public Component {
public:
    static constexpr float kClosedContainerY = 422;
    static constexpr float kClosedHeight = 210;
    static constexpr float kSeconds = 0.25f;

    // Each time it is enabled the drawer starts closed.
    void OnEnable() override;
    void Update() override;
    void ShowOrHide(bool useMoreOption);

    Ref<SceneObject> iconTran;
    Ref<SceneObject> containerTran;
    Ref<Widget> bgSprite;
    std::vector<Ref<Button>> colliders;
    Ref<WidgetTweener> tweenPosition;
    Ref<WidgetTweener> tweenRotation;
    // The background's height, from closed to open, played as the other two are.
    struct HeightTween {
        float from = kClosedHeight;
        float to = kClosedHeight;
        float progress = 0;
        float direction = -1;
    } tweenHeight;
    bool isShowContainer = false;
};

// The strip across the top of the league window for its notices: a title and a text, and a button that closes it.
class UI_League_TopTipWindow : public UIBase {
public:
    void ShowTopWindow(const std::string& title, const std::string& body);
    void HideTopWindow();

    Ref<Button> btn_Close;
    Ref<Label> lbl_Title;
    Ref<Label> lbl_Desc;
};

// Texts of the club chat's rows.
namespace LeagueChatRow {
// A join or an exit: the member's name, then what they did.
std::string JoinAndExitText(const LeagueChatMessageBase& message);
// How long ago a message was sent, by the server's stamp, also when the device's clock is off.
std::string SentAgo(DateTimeOffset sent);
} // namespace LeagueChatRow

// One emblem of the club form's emblem choice: the emblem, and a background and check mark when it is the chosen one.
class UI_LeagueFlag_Item : public UIBase {
public:
    static constexpr const char* kTemplate = "Kivo/UI_LeagueFlag_Item";
    static void Build(PanelBuilder<UI_LeagueFlag_Item>& ui);
    void SetItemInfo(bool isCurrentChose, const std::string& flag, Action<const std::string&> chooseCB);
    void OnBtnFlagChooseClicked();

    Ref<Button> btn_leagueFlagItem;
    Ref<SceneObject> sprite_CheckIcon;
    Ref<Image> flagIcon;
    Ref<SceneObject> chooseBg;
    Action<const std::string&> chooseOneItemCB;

private:
    std::string m_flag;
};

// What the next info panel shows.
struct UIPanelData_LeagueInfo {
    Shared<LeagueData> leagueData;

    void Open(UIShowLayer layer) const;
};

// Shows a club that the player may join: its description, type, language, limit and members.
class UIPanel_LeagueInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueInfo>& ui);
    void OnShowBegin() override;
    static inline UIPanelData_LeagueInfo next;

private:
    void Join();

    Shared<LeagueData> leagueData;
    Ref<Image> avatarIcon;
    Ref<Label> lbl_LeagueName;
    Ref<Label> lbl_LeaguePower;
    Ref<Label> lbl_LeagueStar;
    Ref<Label> lbl_LeagueMemberCount;
    Ref<SceneObject> btn_Close;
    // Each fact's caption and value.
    Ref<Label> lbl_Tip_Leader, lbl_Leader;
    Ref<Label> lbl_Tip_Desc, lbl_Desc;
    Ref<Label> lbl_Tip_Language, lbl_Language;
    Ref<Label> lbl_Tip_LeagueType, lbl_LeagueType;
    Ref<Label> lbl_LeagueTypeDesc;
    Ref<Label> lbl_Tip_CreateDateTime, lbl_CreateDateTime;
    Ref<Label> lbl_Tip_MinTumlinPower, lbl_MinTumlinPower;
    Ref<SceneObject> btn_Join;
    Ref<Button> btn_JoinCollider;
    Ref<Label> lbl_Join;
};

NAMED_ENUM(LeagueJoinedPanelType, StartChat = 0, LeaveNotLeader = 1, LeaveIsLeader = 2, Create = 3, SetDailyMessage = 4,
           ChangeLeader = 5)

// What the joined panel shows when it opens next: its face, the club, and what its button does on a leave or a
// hand-over.
struct UIPanelData_LeagueJoined {
    LeagueJoinedPanelType panelType = LeagueJoinedPanelType::StartChat;
    std::string leagueFlag;
    LeagueType leagueType = LeagueType::Noraml;
    std::string leagueName;
    Action<> leaveCB;
    Action<> changeLeaderCB;

    // The face for the player's own club.
    static UIPanelData_LeagueJoined OfMyLeague(LeagueJoinedPanelType type);
    static UIPanelData_LeagueJoined Of(LeagueJoinedPanelType type, const LeagueData& league);
    void Open(UIShowLayer layer) const;
};

// A small dialog of six faces: the welcome after joining or founding a club, the leave confirmation (refused to a
// leader who still has members), the editor of the daily message and the confirmation of a hand-over of the lead.
class UIPanel_LeagueJoined : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueJoined>& ui);
    void OnShowBegin() override;
    static inline UIPanelData_LeagueJoined next;

    // The leave face's text, which warns of the chest points left behind while a chest runs.
    static std::string LeaveText(const std::string& leagueName);

private:
    void Leave();
    void Save();
    void ChangeLeader();

    UIPanelData_LeagueJoined m_data;
    Ref<Label> lbl_Title;
    Ref<Image> sprite_LeagueIcon;
    Ref<SceneObject> btn_Close;
    Ref<SceneObject> startChatContainer;
    Ref<Label> lbl_Desc_Header;
    Ref<Label> lbl_Desc_Body;
    Ref<SceneObject> Btn_StartChat;
    Ref<Label> lbl_StartChat;
    Ref<SceneObject> leaveContainer;
    Ref<Label> lbl_Desc_Leave;
    Ref<SceneObject> Btn_Leave;
    Ref<Button> Btn_LeaveCollider;
    Ref<Label> lbl_Leave;
    Ref<SceneObject> createContainer;
    Ref<Label> lbl_Desc_Create1, lbl_Desc_Create2, lbl_Desc_Create3;
    Ref<SceneObject> Btn_Create;
    Ref<Label> lbl_Create;
    Ref<SceneObject> dailyMessageContainer;
    Ref<TextInput> input_inputField;
    Ref<SceneObject> btn_SetDailyMessage;
    Ref<Label> lbl_SetDailyMessage;
    Ref<SceneObject> changeLeaderContainer;
    Ref<Label> lbl_Desc_changeLeader;
    Ref<SceneObject> Btn_ChangeLeader;
    Ref<Label> lbl_ChangeLeader;
};

// What the next member panel shows: a member of the player's club, also when it comes from a ranking's row.
struct UIPanelData_LeagueMemberInfo {
    Shared<LeagueMemberData> memberData;

    void Open(UIShowLayer layer) const;
};

// One member of the player's club, with arrows through the members, a visit and a friend request; the leader may
// hand over the lead or remove the member from the more box.
class UIPanel_LeagueMemberInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueMemberInfo>& ui);
    void OnShowBegin() override;
    static inline UIPanelData_LeagueMemberInfo next;

private:
    void RefreshMemberInfo();
    void StepLeft();
    void StepRight();
    void Step(int by);
    void ToggleMore();
    void Visit();
    void AddFriend();
    void Promote();
    void Remove();

    Shared<LeagueMemberData> currentMemberData;
    Ref<SceneObject> btn_Close;
    Ref<Image> texture_avatar;
    Ref<Label> lbl_Name;
    Ref<Label> lbl_LastOnline;
    Ref<Label> lbl_Title_Power, lbl_Power;
    Ref<Label> lbl_Title_Star, lbl_Star;
    Ref<SceneObject> btn_Visit;
    Ref<Button> collider_BtnVisit;
    Ref<Label> lbl_Visit;
    Ref<SceneObject> btn_AddFriend;
    Ref<Button> collider_btnAddFriend;
    Ref<Label> lbl_AddFriend;
    Ref<SceneObject> btn_More;
    Ref<SceneObject> moreContainer;
    Ref<SceneObject> btn_Upgrade;
    Ref<Label> lbl_Upgrade;
    Ref<SceneObject> btn_Remove;
    Ref<Label> lbl_Remove;
    // Reporting a member is not offered: the button stays hidden in the box.
    Ref<SceneObject> btn_Report;
    Ref<Label> lbl_Report;
    Ref<SceneObject> btn_Left;
    Ref<SceneObject> btn_right;
};

// Shown in place of the league window while the home camp is too weak for clubs: the condition, and what a club
// offers.
class UIPanel_LeagueWarmup : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueWarmup>& ui);
    void OnShowBegin() override;

private:
    Ref<Label> lbl_Title;
    Ref<Label> lbl_Desc;
    Ref<SceneObject> btn_Close;
    Ref<Label> lbl_PowerTip;
    Ref<Slider> m_bar;
    // What a club offers: joining one, its members' company and its event.
    Ref<Label> lbl_Title_Join, lbl_Body_Join;
    Ref<Label> lbl_Title_Social, lbl_Body_Social;
    Ref<Label> lbl_Title_Event, lbl_Body_Event;
    Ref<SceneObject> btn_Play;
    Ref<Label> lbl_Play;
};

// How the weekly chest fills, and what it takes to collect it.
class UIPanel_LeagueChestHelp : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueChestHelp>& ui);
    void OnShowBegin() override;
    void Update() override;

private:
    // The time to the week's end, or that the week has ended.
    void ShowCountdown();

    Ref<Label> help_Title_UILabel;
    Ref<SceneObject> btn_Close;
    Ref<Image> Icon;
    Ref<Label> help_Remain_UILabel;
    Ref<Label> help_Rule_UILabel_1;
    Ref<Label> help_Tips_UILabel;
    Ref<Label> inLeague_Chest_DownTime_UILabel;
    Ref<SceneObject> clockObj;
    float updateTime = 1;
};

// Opened by tapping a club chest on the board: the ordinary chest opens for free, the advanced one, with every reward
// twice, costs gems.
class UIPanel_LeagueChestReward : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueChestReward>& ui);
    void OnShowBegin() override;
    void OnRefresh() override;

private:
    void RefreshInfo();
    void Open();
    void Buy();

    int leagueChestLevel = 0;
    // What the level's chest holds: the creature, the random eggs and the random objects.
    int tumlinDragonNum = 0;
    int randomEggNum = 0;
    int randomObjectNum = 0;
    Ref<Label> titleLabel;
    Ref<Label> ordinaryLabel, advancedLabel;
    Ref<Label> openLabel, buyLabel;
    // The advanced chest's offer: twice the rewards.
    Ref<Label> tipRateLabel, tipValueLabel;
    Ref<SceneObject> closeButton;
    Ref<Image> drawnOrdinaryChest;
    Ref<Image> drawnAdvancedChest;
    // The three rows of each chest: what it holds and how many, the advanced chest's twice as many.
    Ref<Label> rewardLabel1, rewardLabel2, rewardLabel3;
    Ref<Label> doubleRewardLabel1, doubleRewardLabel2, doubleRewardLabel3;
    Ref<Label> numLabel1, numLabel2, numLabel3;
    Ref<Label> doubleNumLabel1, doubleNumLabel2, doubleNumLabel3;
    Ref<SceneObject> openButton;
    Ref<PriceButton> buyButton;
};
