#pragma once

#include "game/events/league_event/LeagueActivityData.h"
#include "game/social/league/LeagueData.h"
#include "game/ui/framework/PopupUIBase.h"

class LeagueChatMessageBase;
class PriceButton;
class LeagueData;
struct LeagueMemberData;
class TextInput;

// A club in a list: its flag, name, members and power, with a button that opens its info panel.
namespace LeagueListRow {
Ref<SceneObject> Add(const UiNode& list, const Shared<LeagueData>& league);
}

// A member of the player's club, with its place, power and stars; a tap opens the member panel.
namespace LeagueMemberRow {
Ref<SceneObject> Add(const UiNode& list, const Shared<LeagueMemberData>& member);
}

// A member's place in the weekly chest: a medal for the first three, the place number after them.
namespace LeagueChestSlot {
Ref<SceneObject> Add(const UiNode& list, const Shared<LeagueMemberData>& member, int chestPoint, int place);
}

// A member's place in the league event: the badge of the first three or the place, the name, the last time online,
// the coins and the event points; a tap opens the member panel.
namespace LeagueEventRow {
Ref<SceneObject> Add(const UiNode& list, const LeagueEventMemberData& entry, int rank);
}

// One message of the club chat: a join or an exit as a line, a text as a bubble, a gift with its claim button.
namespace LeagueChatRow {
Ref<SceneObject> Add(const UiNode& list, const Shared<LeagueChatMessageBase>& message);
}

// Shows a club that the player may join: its description, type, language, limit and members.
class UIPanel_LeagueInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueInfo>& ui);
    void OnShowBegin() override;
    // The club that the next info panel shows.
    static inline Shared<LeagueData> shown;

private:
    void Join();

    Ref<Image> m_flag;
    Ref<Label> m_name;
    Ref<Label> m_power;
    Ref<Label> m_stars;
    Ref<Label> m_count;
    Ref<Label> m_leader;
    Ref<Label> m_description;
    Ref<Label> m_language;
    Ref<Label> m_type;
    Ref<Label> m_typeTip;
    Ref<Label> m_created;
    Ref<Label> m_minPower;
    Ref<Button> m_join;
    Ref<Label> m_joinLabel;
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
    Ref<Label> m_title;
    Ref<Image> m_flag;
    Ref<SceneObject> m_startChat;
    Ref<Label> m_typeHeader;
    Ref<Label> m_typeBody;
    Ref<SceneObject> m_leave;
    Ref<Label> m_leaveText;
    Ref<Button> m_leaveButton;
    Ref<SceneObject> m_create;
    Ref<SceneObject> m_daily;
    Ref<TextInput> m_dailyInput;
    Ref<SceneObject> m_changeLeader;
};

// One member of the player's club, with arrows through the members, a visit and a friend request; the leader may
// hand over the lead or remove the member from the more box.
class UIPanel_LeagueMemberInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueMemberInfo>& ui);
    void OnShowBegin() override;
    static inline Shared<LeagueMemberData> shown;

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

    Shared<LeagueMemberData> m_member;
    Ref<Image> m_avatar;
    Ref<Label> m_name;
    Ref<Label> m_lastOnline;
    Ref<Label> m_power;
    Ref<Label> m_stars;
    Ref<Button> m_visit;
    Ref<Button> m_addFriend;
    Ref<SceneObject> m_moreButton;
    Ref<SceneObject> m_moreBox;
    Ref<SceneObject> m_left;
    Ref<SceneObject> m_right;
};

// Shown in place of the league window while the home camp is too weak for clubs: the condition, and what a club
// offers.
class UIPanel_LeagueWarmup : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueWarmup>& ui);
    void OnShowBegin() override;

private:
    Ref<Label> m_power;
    Ref<Slider> m_bar;
};

// How the weekly chest fills, and what it takes to collect it.
class UIPanel_LeagueChestHelp : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueChestHelp>& ui);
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

    int m_level = 0;
    Ref<Image> m_ordinaryChest;
    Ref<Image> m_advancedChest;
    std::vector<Ref<Label>> m_names;
    Ref<Label> m_counts[3];
    Ref<Label> m_doubleCounts[3];
    Ref<SceneObject> m_openButton;
    Ref<PriceButton> m_buyButton;
};
