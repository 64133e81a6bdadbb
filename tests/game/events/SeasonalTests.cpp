#include "game/economy/rewards/GiftReward.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/events/seasonal/UIPanel_ComeBack.h"
#include "game/persistence/service/CampKeys.h"
#include "support/SaveFixture.h"

namespace {

using Island = SeasonIslandSystem;

} // namespace

TEST(SeasonIsland, TheSeasonFollowsTheMonth) {
    using enum SeasonIsland_Season;
    const std::pair<int, SeasonIsland_Season> kMonths[] = {{1, Season_D}, {2, Season_D},  {3, Season_A},
                                                           {5, Season_A}, {6, Season_B},  {8, Season_B},
                                                           {9, Season_C}, {11, Season_C}, {12, Season_D}};
    for (const auto& [month, season] : kMonths)
        EXPECT_EQ(Island::SeasonOfMonth(month), season) << month;
}

TEST(SeasonIsland, CellsAreKeptAsPairsAndABrokenEntryIsLeftOut) {
    EXPECT_EQ(Island::CellsText({{-4, 0}, {2, -3}}), "-4,0;2,-3");
    EXPECT_EQ(Island::CellsText({}), "");
    const std::vector<IntVector2> read = Island::ParseCells("-4,0;x,1;7;;3,-2");
    EXPECT_EQ(read, (std::vector<IntVector2>{{-4, 0}, {3, -2}}));
    EXPECT_TRUE(Island::ParseCells("").empty());
}

namespace {

// The come-back gift's cycle as the HUD asks about it, day by day on the device clock.
class ComeBack : public SaveTest {
protected:
    using Panel = UIPanel_ComeBack;

    ComeBack() {
        WallClock::SetSource([this] { return now.UtcDateTime(); });
        OpenStore();
        Remote("retention_offer", R"({"1":"Energy_1,2","2":"Energy_2,1;broken;Wood_2,x","7":"Energy_3,1"})");
    }
    ~ComeBack() override { WallClock::SetSource({}); }

    void Remote(const std::string& key, const std::string& value) {
        sdk->Steer({"remote", key, value});
        Engine::Step();
    }

    // What the panel's claim button books.
    void Claim() {
        ++Panel::collectedProgress;
        Panel::lastCollectedDateTime = now.UtcDateTime();
        Panel::SaveData();
    }

    std::string Offered() {
        Panel::RefreshData();
        if (!Panel::comeBackRewardItemList)
            return "none";
        return Text::Join(";", Lists::Select(*Panel::comeBackRewardItemList, [](const GiftReward& reward) {
                              return Concat(reward.name, ",", reward.num);
                          }));
    }

    DateTimeOffset now = DateTimeOffset::Parse("2026-12-29T10:00:00Z");
};

} // namespace

TEST_F(ComeBack, OnlyAnEligiblePlayerStartsACycleWhichThenRunsToItsEnd) {
    EXPECT_FALSE(Panel::CanShowToday());
    EXPECT_FALSE(CampKeys::HasKey(Panel::Key_CurrentDay));

    Remote("display_retention_offer", "2");
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Panel::collectedProgress, 0);
    EXPECT_EQ(Offered(), "Energy_1,2");
    Claim();
    // The day just claimed is still offered, and the flag no longer matters.
    Remote("display_retention_offer", "0");
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Offered(), "Energy_1,2");

    // A pair that is not a name and a count is left out; a count that does not read is 0.
    now = now.AddDays(3);
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Offered(), "Energy_2,1;Wood_2,0");
    // A day without a list offers nothing.
    Claim();
    now = now.AddDays(1);
    EXPECT_EQ(Offered(), "");
}

TEST_F(ComeBack, AFinishedCycleShowsOnItsLastDayAndStartsAgainOnlyWhenEligible) {
    Panel::collectedProgress = 6;
    Panel::lastCollectedDateTime = now.UtcDateTime().AddDays(-1);
    Panel::SaveData();
    EXPECT_EQ(Offered(), "Energy_3,1");
    Claim();
    EXPECT_TRUE(Panel::CanShowToday());

    now = now.AddDays(1);
    EXPECT_FALSE(Panel::CanShowToday());
    Remote("display_retention_offer", "2");
    EXPECT_TRUE(Panel::CanShowToday());
    EXPECT_EQ(Offered(), "Energy_1,2");

    Remote("retention_offer", "");
    Remote("display_retention_offer", "2");
    EXPECT_FALSE(Panel::CanShowToday()) << "no reward table, no gift";
}
