/*
 * Checks how loot tables and merge recipes turn sheet rows into the names of what drops. The table
 * tests write their sheets as inline JSON, which LoadTables puts in place of the game's
 * configuration before it builds the tables, so it has to run before a table is looked up. Errors
 * logged on the way gather in the fixture, and random drops are judged by their shares over many
 * rolls. The recipe test loads no tables, as it builds its recipe straight from a row.
 */
#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/loot/LootTable.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Over this many rolls a share of 0.5 has a standard deviation of about 0.0035, so the tolerance
// of 0.02 used below is more than five of them; far fewer rolls would need a wider one.
constexpr int kRolls = 20000;

class Loot : public testing::Test {
protected:
    Loot() {
        StartSdk();
        Log::AddSink([this](Log::Severity severity, const std::string& message) {
            if (severity == Log::Severity::Error)
                errors.push_back(message);
        });
    }

    // The event sheet has a row by default because an empty one is an error that keeps the other
    // sheet's tables from loading too.
    static void LoadTables(const std::string& rows,
                           const std::string& eventRows = R"([{"Loot Table Name": "E", "Default Item": "e"}])") {
        ConfigModel::ConfigInfo =
            Json::Object({{"LootTables", Json::Parse(rows)}, {"LootTables_Event", Json::Parse(eventRows)}});
        LootTable::LoadLootTables();
    }

    // How often each result comes up, as a share of all rolls.
    static std::map<std::string, double> Shares(const std::function<std::string()>& roll) {
        std::map<std::string, double> shares;
        for (int i = 0; i < kRolls; ++i)
            shares[roll()] += 1.0 / kRolls;
        return shares;
    }

    std::vector<std::string> errors;
};

TEST_F(Loot, EachEntryIsATrialOfItsOwnAndMayNameAnEarlierTable) {
    LoadTables(R"([
        {"Loot Table Name": "Inner", "Default Item": "b", "Item 1": "Outer", "Chance 1": "0.5"},
        {"Loot Table Name": "Outer", "Default Item": "c", "Item 1": "a", "Chance 1": "0.5",
         "Item 2": "never", "Chance 2": "0", "Item 3": "Inner", "Chance 3": "0.5"}])");
    // Entries are tried in order, each on what the ones before it left: a takes 0.5, Inner half of
    // the remaining 0.5, and c the last 0.25. Inner's 0.25 splits evenly between b and the name
    // Outer.
    auto shares = Shares([] { return LootTable::GetLoot_CreateIfNecessary("Outer")->DropPrefab(); });
    // To the first row, "Outer" is still an object's name, so the two tables do not chase each other.
    const std::map<std::string, double> expected{{"a", 0.5}, {"b", 0.125}, {"Outer", 0.125}, {"c", 0.25}};
    // Counted before the loop, where shares[name] would add a missing name. A result that should
    // not occur, such as the entry with chance 0, fails here.
    EXPECT_EQ(shares.size(), expected.size());
    for (const auto& [name, share] : expected)
        EXPECT_NEAR(shares[name], share, 0.02) << name;
}

TEST_F(Loot, AVaultTableKeepsItsEntriesForTheVaultRoll) {
    // Both entries have a chance of 1, so a single drop settles each case: the tag alone moves
    // rare from the ordinary roll to the vault roll.
    LoadTables(R"([{"Loot Table Name": "V", "tag": "vault", "Default Item": "plain", "Item 1": "rare", "Chance 1": "1"},
                   {"Loot Table Name": "N", "Default Item": "plain", "Item 1": "rare", "Chance 1": "1"}])");
    EXPECT_EQ(LootTable::LootTables.Get("V")->DropPrefab(), "plain");
    EXPECT_EQ(LootTable::LootTables.Get("V")->DropVaultPrefab(), "rare");
    EXPECT_EQ(LootTable::LootTables.Get("N")->DropPrefab(), "rare");
    EXPECT_EQ(LootTable::LootTables.Get("N")->DropVaultPrefab(), "");
}

TEST_F(Loot, AnEmptySheetAndARepeatedNameAreReported) {
    const std::string rows = R"([{"Loot Table Name": "T", "Default Item": "first"},
                                 {"Loot Table Name": "T", "Default Item": "second"}])";
    LoadTables(rows, "[]");
    EXPECT_FALSE(LootTable::LootTables.ContainsKey("T"));
    EXPECT_THAT(errors, Contains(HasSubstr("\"LootTables_Event\" is missing or empty")));

    // The same rows with a filled event sheet: now T loads, and the first of its two rows wins.
    LoadTables(rows);
    EXPECT_EQ(LootTable::LootTables.Get("T")->DropPrefab(), "first");
    EXPECT_THAT(errors, Contains(HasSubstr("same Name")));
}

TEST_F(Loot, AChanceDropReplacesOrJoinsTheDefaultOutputOfARecipe) {
    // Chances of 0 and 1 leave nothing to luck, and a drop count of 2 shows as the name listed
    // twice. ElementsAre checks the order as well: a default that is kept comes before the chance
    // drops.
    const auto outputsOf = [](const std::string& chance, const std::string& keepDefault) {
        return MatchRecipe(ConfigRow::FromJson(Json::Object({{"Match Input Item", "in"},
                                                             {"Default Output", "out"},
                                                             {"Also Drop Default Even if Chance Drops", keepDefault},
                                                             {"Chance of a Chance Drop", chance},
                                                             {"Chance Item 1", "lucky"},
                                                             {"Drop Count 1", "2"}})))
            .GetPrefabsOfOutputs();
    };
    EXPECT_THAT(outputsOf("0", "true"), ElementsAre("out"));
    EXPECT_THAT(outputsOf("1", "false"), ElementsAre("lucky", "lucky"));
    EXPECT_THAT(outputsOf("1", "true"), ElementsAre("out", "lucky", "lucky"));
}

} // namespace
