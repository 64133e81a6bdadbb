/*
 * Checks the rules of the league form and then its name box in a running game. The option and
 * comparison functions are static and take plain values, so their tests need no panel. The last
 * test opens the window, types through the played input and reads the text box back.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/TextInput.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

TEST(LeagueForm, OptionButtonsCycleAndTheCustomMinimumIgnoresSpaces) {
    // Three presses from Easy pass Noraml and Hard and come back.
    LeagueType type = LeagueType::Easy;
    std::vector<LeagueType> seen;
    for (int press = 0; press < 3; ++press)
        seen.push_back(type = UIPanel_League::GetNextLeagueType(type));
    EXPECT_THAT(seen, testing::ElementsAre(LeagueType::Noraml, LeagueType::Hard, LeagueType::Easy));

    using Limit = LeagueMinPowerLimitType;
    // The enum's values are the limits themselves, so the cast gives comparable numbers. The sixth
    // press returns to 0, which is NoLimit.
    Limit limit = Limit::NoLimit;
    std::vector<int> limits;
    for (int press = 0; press < 6; ++press)
        limits.push_back(static_cast<int>(limit = UIPanel_League::NextMinPowerLimit(limit)));
    EXPECT_THAT(limits, testing::ElementsAre(50, 100, 500, 1000, 1001, 0));
    EXPECT_EQ(UIPanel_League::GetNextLeaguageCode(LeagueLanguageType::ko), LeagueLanguageType::en);

    // Spaces and line breaks are dropped and a minus sign is kept. "12a" is refused whole and not
    // read as 12, and an empty text gives no value, not 0.
    const struct {
        const char* typed;
        std::optional<int> read;
    } typed[] = {{"1 000", 1000}, {" -25\n", -25}, {"12a", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, read] : typed)
        EXPECT_EQ(UIPanel_League::ParseCustomMinPower(text), read) << text;
}

TEST(LeagueForm, SavingOnlyCallsTheServerForARealChange) {
    LeagueData mine;
    mine.leagueName = "Owls";
    mine.leagueFlag = "AllianceFlag3";
    mine.leagueLanguageType = LeagueLanguageType::de;
    mine.daily_message = "Hello";
    mine.minPowerLimitCount = 50;
    mine.visibility = true;
    LeagueData edit = mine;
    EXPECT_TRUE(UIPanel_League::SameAsMyLeague(edit, mine));
    // A blank name or flag counts as unchanged; a changed limit or visibility does not.
    edit.leagueName = " ";
    edit.leagueFlag = "";
    EXPECT_TRUE(UIPanel_League::SameAsMyLeague(edit, mine));
    edit.visibility = false;
    EXPECT_FALSE(UIPanel_League::SameAsMyLeague(edit, mine));
    // Starting again from the saved league leaves one difference per check, so no earlier change
    // can cause the result.
    edit = mine;
    edit.minPowerLimitCount = 100;
    EXPECT_FALSE(UIPanel_League::SameAsMyLeague(edit, mine));
    edit = mine;
    edit.leagueLanguageType = LeagueLanguageType::fr;
    EXPECT_FALSE(UIPanel_League::SameAsMyLeague(edit, mine));
}

namespace {

class LeagueFormInGame : public GameTest {};

} // namespace

TEST_F(LeagueFormInGame, TheNameBoxTakesNoLongerNameThanTheServerKeeps) {
    Play("skip-tutorial\nsettle");
    UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Popup);
    Play("settle\npress FinderTabs/Tab1\nwait 1\npress CreateName\ntype \"The Quiet Owls of the Northern Hills\"\nwait "
         "0.5");
    Ref<TextInput> name;
    for (const Ref<TextInput>& input : Scenes::FindComponents<TextInput>())
        if (input->Object()->Name() == "CreateName")
            name = input;
    ASSERT_TRUE(name);
    // The typed name is cut after 24 characters, spaces included, in the middle of "Northern".
    EXPECT_EQ(name->GetText(), "The Quiet Owls of the No");
    UIManager::Instance()->CloseAllUI(false, false);
    Play("wait 0.5");
}
