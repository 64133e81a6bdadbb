/*
 * Checks the simulated players that a Population gives out over a Database: by index, by id, by a
 * keyed draw and as the card of a player. Most of it is about repeatability: two populations on
 * one file agree, a damaged file is filled up with the same players, and equal keys give equal
 * draws. The tests build a Database first and hand it to the Population, which they then only
 * read.
 */
#include "platform/Database.h"
#include "platform/backend/Population.h"

#include <gmock/gmock.h>

namespace {

using Platform::Database;
using Platform::Population;

TEST(Population, IsTheSameForEveryGameThatSharesTheFile) {
    Database first(Application::DataFolder() / "shared.db");
    Database second(Application::DataFolder() / "shared.db");
    const Population one(first);
    const Population other(second);

    ASSERT_GT(one.Count(), 1000);
    EXPECT_EQ(one.Count(), other.Count());
    // The first two, one in the middle and the last index, so that both ends of the range are
    // compared.
    for (const int index : {0, 1, 777, one.Count() - 1}) {
        const Platform::SimulatedPlayer& player = one.At(index);
        EXPECT_EQ(player.id, "npc_" + std::to_string(index));
        EXPECT_EQ(player.name, other.At(index).name);
        EXPECT_EQ(player.campName, other.At(index).campName);
        EXPECT_EQ(player.power, other.At(index).power);
        EXPECT_FALSE(player.name.empty());
        EXPECT_THAT(player.profile, testing::MatchesRegex("Profile_picture_[0-9]+"));
        EXPECT_GE(player.keenness, 0.f);
        EXPECT_LE(player.keenness, 1.f);
    }
    EXPECT_EQ(one.Find("npc_777")->name, one.At(777).name);
    EXPECT_FALSE(one.Find("npc_x"));
    // Indices run from 0 to Count() - 1, so the id made from Count() is the first that names
    // nobody.
    EXPECT_FALSE(one.Find("npc_" + std::to_string(one.Count())));
    EXPECT_FALSE(one.Find("someone"));
}

// A backend file mended from damage keeps what could be read of the population; the next game makes it whole again.
TEST(Population, OneThatLostPlayersIsMadeWholeAgain) {
    const Files::Path file = Application::DataFolder() / "mended.db";
    // SQLite may keep a write-ahead log and a shared memory file beside the database; all three
    // go, so that the test starts from nothing.
    for (const char* suffix : {"", "-wal", "-shm"})
        Files::Delete(file.string() + suffix);
    std::string name;
    int count = 0;
    {
        // The first database and population end with this block, so the damaged file is opened
        // anew below, as by the next game.
        Database backend(file);
        const Population whole(backend);
        count = whole.Count();
        name = whole.At(count / 2).name;
        // Rows 0 to 9 and the upper part stay, so the table is damaged but not empty. With 3000
        // players, rows 10 to 1500 go, and count / 2 = 1500 is among them: its name below must
        // have been made again.
        backend.Run("DELETE FROM population WHERE idx BETWEEN 10 AND ?", {count / 2});
    }
    Database backend(file);
    const Population mended(backend);
    EXPECT_EQ(mended.Count(), count);
    EXPECT_EQ(mended.At(count / 2).name, name);
}

TEST(Population, DrawsRepeatForAPurposeAndDifferAcrossPurposes) {
    Database backend(Application::DataFolder() / "backend.db");
    const Population population(backend);
    const auto strong = [](const Platform::SimulatedPlayer& player) { return player.power >= 100; };

    const std::vector<int> draw = population.Draw({"clubs", "7"}, 25, strong);
    EXPECT_EQ(draw, population.Draw({"clubs", "7"}, 25, strong));
    EXPECT_NE(draw, population.Draw({"clubs", "8"}, 25, strong));
    ASSERT_EQ(draw.size(), 25u);
    // A set drops duplicates, so equal sizes mean that no player was drawn twice.
    EXPECT_EQ(std::set(draw.begin(), draw.end()).size(), draw.size());
    for (const int index : draw)
        EXPECT_GE(population.At(index).power, 100);
    EXPECT_EQ(population.Random({"a", "bc"}).Next(), population.Random({"a", "bc"}).Next());
    // Both keys read "abc" when joined, so the border between the parts must count as well.
    EXPECT_NE(population.Random({"a", "bc"}).Next(), population.Random({"ab", "c"}).Next());
}

TEST(Population, ProgressRisesThroughTheWindowAndStaysWithinIt) {
    Database backend(Application::DataFolder() / "backend.db");
    const Population population(backend);
    const DateTime start = DateTime::FromUnixTimeSeconds(1'800'000'000);
    const DateTime end = start + TimeSpan::FromDays(6);
    for (const int index : {3, 40, 500}) {
        const Platform::SimulatedPlayer& player = population.At(index);
        float last = 0;
        // Samples run from -5 to 149 hours in steps of 7, while the window is 144 hours long, so
        // progress is also asked for before the start and after the end.
        for (int hour = -5; hour <= 6 * 24 + 5; hour += 7) {
            const float progress = population.Progress(player, "ev", start, end, start + TimeSpan::FromHours(hour));
            EXPECT_GE(progress, last);
            EXPECT_LE(progress, 1.f);
            last = progress;
        }
        EXPECT_EQ(population.Progress(player, "ev", start, end, start), 0.f);
    }
}

TEST(Population, CardsOfRealPlayersComeFromTheirBaseInfo) {
    Database backend(Application::DataFolder() / "backend.db");
    // The table may already be there, hence IF NOT EXISTS; the insert is plain, so a row for the
    // same collection and id would break the primary key.
    backend.Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, body TEXT NOT NULL, "
                "PRIMARY KEY (collection, id))");
    backend.Run("INSERT INTO documents VALUES ('play_baseinfo', 'p1', ?)",
                {R"({"camp_name":"Bo's Nook","profile":"Profile_picture_3","camp_power":81,"total_stars":14})"});
    const Population population(backend);

    const Platform::PlayerCard card = population.Card("p1");
    EXPECT_EQ(card.name, "Bo's Nook");
    EXPECT_EQ(card.profile, "Profile_picture_3");
    EXPECT_EQ(card.power, 81);
    EXPECT_EQ(card.stars, 14);
    EXPECT_FALSE(card.simulated);
    // No document was written for p2, yet the card must still have a name to show.
    EXPECT_FALSE(population.Card("p2").name.empty());
    EXPECT_TRUE(population.Card("npc_4").simulated);
    EXPECT_EQ(population.Card("npc_4").power, population.At(4).power);
}

} // namespace
