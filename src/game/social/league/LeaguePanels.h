#pragma once

#include "game/events/league_event/LeagueActivityData.h"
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
    Ref<Label> m_facts;
    Ref<Label> m_description;
    Ref<Button> m_join;
    Ref<SceneObject> m_members;
};

// Tells a player who has just joined or founded a club what it holds; its leader edits the daily message here.
class UIPanel_LeagueJoined : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueJoined>& ui);
    void OnShowBegin() override;

private:
    void Save();

    Ref<Image> m_flag;
    Ref<Label> m_name;
    Ref<Label> m_daily;
    Ref<TextInput> m_dailyInput;
    Ref<SceneObject> m_save;
};

// One member of the player's club; the leader may hand over the lead or remove the member here.
class UIPanel_LeagueMemberInfo : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_LeagueMemberInfo>& ui);
    void OnShowBegin() override;
    static inline Shared<LeagueMemberData> shown;

private:
    void Promote();
    void Remove();

    Ref<Image> m_avatar;
    Ref<Label> m_name;
    Ref<Label> m_facts;
    Ref<SceneObject> m_leaderButtons;
};

// Shown in place of the league window while the home camp is too weak for clubs.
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
