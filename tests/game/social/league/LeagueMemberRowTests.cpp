#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanels.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/LeagueFixture.h"

namespace {

// A club of three with the player among them, led by the player or by another member.
class LeagueMemberRows : public LeagueTest {
protected:
    void JoinClubLedBy(const std::string& leader) {
        const auto member = [](const std::string& uid, const char* name, int power, const char* profile) {
            return Json::Object({{"uid", uid}, {"name", name}, {"profile", profile}, {"power", power}});
        };
        const Json club =
            Json::Object({{"league_id", "club_7"},
                          {"league_name", "Mossy Lanterns"},
                          {"flag", "7"},
                          {"type", "easy"},
                          {"language", "en"},
                          {"members_count", 3},
                          {"leader", Json::Object({{"leader_uid", leader}, {"leader_name", "Lead"}})},
                          {"members", Json::Object({{"npc_1", member("npc_1", "Mira", 300, "Profile_picture_3")},
                                                    {"npc_2", member("npc_2", "Oto", 200, "")},
                                                    {me, member(me, "Kit", 100, "Profile_picture_5")}})}});
        Shared<LeagueData> data;
        ASSERT_TRUE(LeagueSystem::ParseOneLeagueData(club, data));
        league->LeagueID = "club_7";
        league->leagueData_Myself = data;
    }

    // The members' tab of the window, with a row per member named by the member's id.
    std::map<std::string, Ref<UI_LeagueMember_Item>> MemberRows() {
        UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Popup);
        Play("settle");
        const Ref<UIPanel_League> panel = Scenes::FindComponent<UIPanel_League>();
        EXPECT_TRUE(panel);
        panel->SwitchTopTab(UIPanel_League::TabType::InLeague_Members, false);
        Play("wait 0.2");
        std::map<std::string, Ref<UI_LeagueMember_Item>> rows;
        for (const Ref<UI_LeagueMember_Item>& row : Scenes::FindComponents<UI_LeagueMember_Item>())
            if (row->Object()->IsActiveInHierarchy())
                rows[row->Object()->Name()] = row;
        return rows;
    }
};

struct Look {
    const char* leader;
    const char* uid;
    bool mine;
    bool leads;
    std::optional<float> yourX;
    float nameX;
};

// The four looks of a row: the player leading or not, another member leading or not. The own row has its own
// background, the "You" mark and green texts; the others' the plain background and brown texts; a leader's row shows
// the leader's mark just before the name.
TEST_F(LeagueMemberRows, EachRowTakesTheLookOfItsMemberAndPlace) {
    const Look looks[] = {
        {"me", "me", true, true, -160, 60.8f},
        {"npc_1", "me", true, false, -215, 1.1f},
        {"npc_1", "npc_1", false, true, std::nullopt, -43.8f},
        {"me", "npc_2", false, false, std::nullopt, -97},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(Concat(look.uid, " in a club led by ", look.leader));
        // "me" stands for the player's own id.
        const auto id = [this](const char* uid) { return std::string(uid) == "me" ? me : uid; };
        JoinClubLedBy(id(look.leader));
        const auto rows = MemberRows();
        ASSERT_EQ(rows.size(), 3u);
        const Ref<UI_LeagueMember_Item> row = rows.at(id(look.uid));
        EXPECT_EQ(row->myselfContainer->IsActiveSelf(), look.mine);
        EXPECT_EQ(row->normalContainer->IsActiveSelf(), !look.mine);
        EXPECT_EQ(row->yourContainer->IsActiveSelf(), look.mine);
        EXPECT_EQ(row->leaderIcon->IsActiveSelf(), look.leads);
        const UI_LeagueMember_Item::Places places = UI_LeagueMember_Item::PlacesOf(look.mine, look.leads);
        EXPECT_EQ(places.yourX, look.yourX);
        EXPECT_FLOAT_EQ(places.nameX, look.nameX);
        const Color name = look.mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6);
        const Color online = look.mine ? Color::Bytes(86, 171, 86) : Color::Bytes(173, 75, 42);
        EXPECT_EQ(row->lbl_MemberName->GetColor(), name);
        EXPECT_EQ(row->lbl_OnlineState->GetColor(), online);
        // The name's place moves with the look; the own mark and the leader's mark stand left of it, apart.
        const float nameLeft = row->lbl_MemberName->WorldRect().min.x;
        if (look.leads) {
            EXPECT_LE(row->leaderIcon->GetComponent<Widget>()->WorldRect().max.x, nameLeft);
            if (look.mine)
                EXPECT_LE(row->yourContainer->GetComponent<Widget>()->WorldRect().max.x,
                          row->leaderIcon->GetComponent<Widget>()->WorldRect().min.x);
        }
        if (look.mine)
            EXPECT_LE(row->yourContainer->GetComponent<Widget>()->WorldRect().max.x, nameLeft);
        EXPECT_EQ(row->lbl_Your->GetText(), ScriptLocalization::Get("Your"));
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
}

// The rows show the member's place from 1, the name, the picture, the power; the own row is no longer told apart
// once the same row is filled for another member.
TEST_F(LeagueMemberRows, ARowShowsItsMemberAndTakesAnotherLookWhenReused) {
    JoinClubLedBy("npc_1");
    auto rows = MemberRows();
    ASSERT_EQ(rows.size(), 3u);
    const Ref<UI_LeagueMember_Item> first = rows.at("npc_1");
    EXPECT_EQ(first->lbl_LeagueLevel->GetText(), "1");
    EXPECT_EQ(first->lbl_MemberName->GetText(), "Mira");
    EXPECT_EQ(first->lbl_MemberPower->GetText(), "300");
    EXPECT_EQ(first->texture_Avatar->picture.Name(), "Profile_picture_3");
    EXPECT_EQ(rows.at(me)->lbl_LeagueLevel->GetText(), "3");
    EXPECT_EQ(first->lbl_OnlineState->GetText(), "");

    const Ref<UI_LeagueMember_Item> mine = rows.at(me);
    mine->SetMemberItemInfo(first->memberData);
    EXPECT_FALSE(mine->myselfContainer->IsActiveSelf());
    EXPECT_FALSE(mine->yourContainer->IsActiveSelf());
    EXPECT_TRUE(mine->leaderIcon->IsActiveSelf());
    EXPECT_EQ(mine->lbl_MemberName->GetColor(), Color::Bytes(151, 57, 6));
}

} // namespace
