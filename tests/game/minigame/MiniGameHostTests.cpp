/*
 * Checks the pieces the event is built from: the parsers for its documents, reward strings and
 * dates, the energy store with its timed refill, and the sound asset. The parser tests feed
 * literal text and compare what comes out, with malformed entries mixed in to show what is dropped
 * and what fails the whole read. The energy tests share static state that is loaded from the save
 * store, so their fixture opens the store and loads from it before a test spends or grants. Time
 * passes there by moving the start of the count-down back, not by waiting.
 */
#include "game/core/time/TimerSystem.h"
#include "game/minigame/engine/AudioSystem.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivRewardItem.h"
#include "game/minigame/host/VorivTwoActivityConfig.h"
#include "game/minigame/host/VorivTwoEnergyCheats.h"
#include "game/minigame/host/VorivTwoEnergyRestore.h"
#include "game/persistence/stores/SaveUtils.h"
#include "support/SaveFixture.h"

using namespace MiniGame::VorivTwo;

namespace {

// Puts the normal items left of the bar and the gold items right of it, so one string comparison
// covers all twelve fields. A slot that was never filled shows as ":0@".
std::string PassRow(const EventConfig1Reward& row) {
    return Format("{0}:{1}@{2} {3}:{4}@{5} | {6}:{7}@{8} {9}:{10}@{11}", row.normalItem1Name, row.normalItem1Num,
                  row.normalItem1Target, row.normalItem2Name, row.normalItem2Num, row.normalItem2Target,
                  row.goldItemName, row.goldItemNum, row.goldItemTarget, row.goldItem2Name, row.goldItem2Num,
                  row.goldItem2Target);
}

std::string PackText(const PackConfig& pack) {
    std::string text = Format("{0}s #{1}", pack.time, pack.pay_id);
    for (const RewardPackItem& item : pack.rewardPackItems)
        text += Format(" {0}:{1}@{2}", item.Name, item.Num, item.TargetLevelID);
    return text;
}

} // namespace

TEST(MiniGameEventDocument, ReadsThePassAndBothPacks) {
    ActivityEventConfig1 config;
    // Covers the lenient spots of the format: "733" and "10" are numbers written as strings, the
    // first reward names no target, the second has no amount, and the last row is empty. In the
    // first pack the entry with the amount "x" is dropped while its neighbours stay.
    config.ParseConfig(R"({
        "name": "Pass", "icon_prefix": "VorivTwo", "pay_id": "733",
        "rewards": [
            {"item": "gems", "num": 5, "item2": "VorivTwoEnergy", "num2": "10", "item2_target": "mergetwo",
             "buy_item": "Wood_2", "buy_num": 3, "buy_item_target": "garden"},
            {"item": "gems"},
            {}
        ],
        "event_pack1_key": "MMT_VorivTwo_Pack_1",
        "event_pack1": {"time": 600, "payID": "731", "items": [
            {"item": "gems", "num": 60, "target": "garden"}, {"item": "broken", "num": "x", "target": ""},
            {"item": "VorivTwoEnergy", "num": 50, "target": ""}]},
        "event_pack2": {"payID": 732, "items": []}
    })");
    EXPECT_TRUE(config.IsSuccess());
    EXPECT_EQ(config.bpConfig->id, "voriv2event");
    EXPECT_EQ(config.bpConfig->pay_id, 733);
    ASSERT_EQ(config.bpConfig->rewardPackItems.size(), 3u);
    // The first item has no target in the document and gets "garden". That differs from a pack,
    // where an empty target becomes Level_Home.
    EXPECT_EQ(PassRow(config.bpConfig->rewardPackItems[0]),
              "gems:5@garden VorivTwoEnergy:10@mergetwo | Wood_2:3@garden :0@");
    // A row without a valid reward still counts as a level.
    EXPECT_EQ(PassRow(config.bpConfig->rewardPackItems[1]), ":0@ :0@ | :0@ :0@");
    EXPECT_EQ(config.pack1_ID, "MMT_VorivTwo_Pack_1");
    // An empty target is the home camp.
    EXPECT_EQ(PackText(*config.packConfig1), "600s #731 gems:60@garden VorivTwoEnergy:50@Level_Home");
    // A pack without its time stays empty without failing the document.
    EXPECT_EQ(PackText(*config.packConfig2), "0s #0");
}

TEST(MiniGameEventDocument, FailuresKeepWhatWasReadBefore) {
    struct Case {
        const char* json;
        bool passFilled;
        bool pack1Filled;
    };
    // The parts are read independently: a pass that fails does not stop the first pack from being
    // filled, yet one failed part is enough for the status Fail. The empty second pack in the
    // middle cases is no failure of its own, so there the pass alone causes it.
    const Case cases[] = {
        // No second pack: failed, but the pass and the first pack are there.
        {R"({"name": "P", "icon_prefix": "I", "pay_id": 7, "rewards": [{}],
             "event_pack1": {"time": 5, "payID": 1, "items": []}})",
         true, true},
        // A pay id that is no number fails the pass only.
        {R"({"name": "P", "icon_prefix": "I", "pay_id": "seven", "rewards": [],
             "event_pack1": {"time": 5, "payID": 1, "items": []}, "event_pack2": {}})",
         false, true},
        {R"({"name": "P", "rewards": [], "event_pack1": {"time": 5, "payID": 1, "items": []}, "event_pack2": {}})",
         false, true},
        {"", false, false},
        {"not json", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        ActivityEventConfig1 config;
        config.ParseConfig(test.json);
        EXPECT_EQ(config.Status, ConfigStatus::Fail);
        // The id does not come from the document, so finding it set shows that the pass was read
        // through. The null checks come first because text that is no JSON may leave no objects to
        // look into.
        EXPECT_EQ(config.bpConfig && config.bpConfig->id == "voriv2event", test.passFilled);
        EXPECT_EQ(config.packConfig1 && config.packConfig1->time == 5, test.pack1Filled);
    }
}

TEST(MiniGameWindowDocument, ReadsTheShippedDocument) {
    const std::optional<std::string> text = Assets::TryRead("remote/documents/configs/mergetwo2.json");
    ASSERT_TRUE(text);
    const std::optional<VorivTwoActivityConfigs> configs = VorivTwoActivityConfigs::TryParse(*text);
    ASSERT_TRUE(configs);
    ASSERT_EQ(configs->events.size(), 1u);
    const VorivTwoActivityConfig& event = configs->events[0];
    EXPECT_EQ(event.event_config, "mergetwo2_event1");
    ASSERT_EQ(event.dateList.size(), 1u);
    const VorivTwoActivityOpen& open = event.dateList[0];
    EXPECT_TRUE(open.IsValid());
    // The end lies one cycle after the notice, so every later moment is inside an occurrence.
    EXPECT_EQ((open.end - open.notice).TotalDays(), open.cycle);
    // Both texts are valid JSON, but the result is no value at all instead of a list with holes in
    // it.
    EXPECT_FALSE(VorivTwoActivityConfigs::TryParse("[1]"));
    EXPECT_FALSE(VorivTwoActivityConfigs::TryParse(R"({"events": [{"dateList": [{"start": "never"}]}]})"));
}

TEST(MiniGameCountDown, ShowsTheTwoLargestParts) {
    // Smaller parts are cut off, not rounded: 500 milliseconds show as "0s". A second part of zero
    // is kept, as in "1d0h", and 3599 seconds are 59 * 60 + 59. A moment already past shows as
    // "0s", never with a minus sign.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(1), "1d0h"},
        {TimeSpan::FromSeconds(3599), "59m59s"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3), "5h3m"},
        {TimeSpan::FromSeconds(7), "7s"},
        {TimeSpan::FromMilliseconds(500), "0s"},
        {TimeSpan::FromSeconds(-3), "0s"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(ExtensionTool::GetCountDownString(span), text);
}

TEST(MiniGameRewardStrings, EachFormTakesOnlyWholeEntries) {
    struct ListCase {
        const char* text;
        bool parsed;
        std::vector<std::pair<std::string, int>> rewards;
    };
    // Bad entries are skipped one by one: no amount, an amount that is no number, an empty name,
    // or a third part as in "A:2:1". The return value only tells empty text from text with
    // entries, so "B,C:x" still succeeds with an empty list, while "" gives no list.
    const ListCase lists[] = {
        {"A:5,,B,C:x,C:1", true, {{"A", 5}, {"C", 1}}},
        {"B,C:x", true, {}},
        {":3,A:,A:2:1", true, {}},
        {"", false, {}},
    };
    for (const ListCase& c : lists) {
        std::optional<std::vector<VorivRewardItem>> list;
        EXPECT_EQ(ExtensionTool::TryParseVorivRewardItemList2(c.text, list), c.parsed) << c.text;
        ASSERT_EQ(list.has_value(), c.parsed) << c.text;
        std::vector<std::pair<std::string, int>> got;
        for (const VorivRewardItem& item : list.value_or(std::vector<VorivRewardItem>()))
            got.emplace_back(item.name, item.num);
        EXPECT_EQ(got, c.rewards) << c.text;
    }

    // A single reward is strict where the list is lenient: it takes exactly a name and a number,
    // so a third part fails it.
    const std::tuple<const char*, bool, const char*, int> singles[] = {
        {"Berry_2,3", true, "Berry_2", 3}, {"Berry_2,3,1", false, "", 0}, {"Berry_2", false, "", 0},
        {"Berry_2,x", false, "", 0},       {",3", false, "", 0},
    };
    for (const auto& [text, parsed, name, num] : singles) {
        // Filled beforehand so that a failed parse is seen to clear the item; callers cannot count
        // on their old value surviving.
        VorivRewardItem item("old", 9, "old");
        EXPECT_EQ(ExtensionTool::TryParseVorivRewardItem(text, item), parsed) << text;
        EXPECT_EQ(item.name, name) << text;
        EXPECT_EQ(item.num, num) << text;
    }

    Shared<VorivRewardItemPool> pool;
    // In a pool the number after the comma is the weight, and the amount of each item is 1. B has
    // no weight and C has no numeric one, so both drop out and the total is 3 + 1 = 4.
    EXPECT_TRUE(ExtensionTool::TryParseVorivRewardItemPool("Loot_Test", "A,3;B;C,x;D,1", pool));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->poolID, "Loot_Test");
    ASSERT_EQ(pool->rewardItemsList.size(), 2u);
    EXPECT_EQ(pool->rewardItemsList[0]->rewardItem.name, "A");
    EXPECT_EQ(pool->rewardItemsList[0]->rewardItem.num, 1);
    EXPECT_EQ(pool->rewardItemsList[0]->weight, 3);
    EXPECT_EQ(pool->totalWeight, 4);
    // Passes the pool filled above: a failed parse replaces it with an empty one under the new id,
    // so the pointer stays usable and no old entries remain.
    EXPECT_FALSE(ExtensionTool::TryParseVorivRewardItemPool("Loot_Empty", "", pool));
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->poolID, "Loot_Empty");
    EXPECT_TRUE(pool->rewardItemsList.empty());
}

TEST(MiniGameDates, TheSavedFormReadsBackInUtc) {
    const DateTimeOffset date(2025, 3, 7, 16, 5, 9, TimeSpan::Zero());
    EXPECT_EQ(ExtensionTool::SavedDateText(date), "3/7/2025 4:05:09 PM +00:00");
    EXPECT_EQ(ExtensionTool::TryParseSavedDate("3/7/2025 4:05:09 PM +00:00"), date);
    // The same instant written two hours ahead: 6:05 PM at +02:00 is 4:05 PM in UTC.
    EXPECT_EQ(ExtensionTool::TryParseSavedDate("3/7/2025 6:05:09 PM +02:00"), date);
    // No offset means UTC.
    EXPECT_EQ(ExtensionTool::TryParseSavedDate("3/7/2025 4:05:09 PM"), date);
    // The smallest date has to survive the round trip too, not only dates in ordinary use.
    EXPECT_EQ(ExtensionTool::TryParseSavedDate(ExtensionTool::SavedDateText(DateTimeOffset::MinValue())),
              DateTimeOffset::MinValue());
    EXPECT_FALSE(ExtensionTool::TryParseSavedDate(""));
    EXPECT_FALSE(ExtensionTool::TryParseSavedDate("soon"));
}

class MiniGameEnergy : public SaveTest {
protected:
    // The store must be open before LoadData can read from it. The tallies of earned and spent
    // energy are cleared so that exact totals hold whichever test ran before.
    MiniGameEnergy() {
        OpenStore();
        VorivTwoEnergy::LoadData();
        VorivTwoEnergyCheats::ForgetTallies();
    }

    static DateTimeOffset Now() { return Oxa::TimerSystem::ServerUtcNow(); }
    // Moves the start of the count-down back while the clock stays where it is, so a count-down
    // must be running first and a refresh must follow before the amount changes.
    static void Elapse(double seconds) { VorivTwoEnergyCheats::MoveCountDownBack(seconds); }
};

TEST_F(MiniGameEnergy, ANewPlayerStartsFullAndASpendStartsTheCountDown) {
    EXPECT_EQ(VorivTwoEnergy::Amount(), 100);
    EXPECT_FALSE(VorivTwoEnergy::StartCountDown());
    // A payment above the balance is refused whole. The next line relies on this: 100 - 1 leaves
    // 99, the first amount below the cap, and that starts the count-down.
    EXPECT_FALSE(VorivTwoEnergy::Pay(101, "default"));
    EXPECT_TRUE(VorivTwoEnergy::Pay(1, "default"));
    EXPECT_TRUE(VorivTwoEnergy::StartCountDown());
    EXPECT_NEAR(VorivTwoEnergy::NextAddEnergyDate().TotalSeconds(), 121, 1);
    // One period is 120 seconds, so exactly one energy is due: 99 + 1 = 100. Reaching the cap ends
    // the count-down again.
    Elapse(120);
    VorivTwoEnergy::RefreshEnergyValue();
    EXPECT_EQ(VorivTwoEnergy::Amount(), 100);
    EXPECT_FALSE(VorivTwoEnergy::StartCountDown());
    // Kept over a restart.
    EXPECT_TRUE(VorivTwoEnergy::Pay(30, "default"));
    VorivTwoEnergy::LoadData();
    EXPECT_EQ(VorivTwoEnergy::Amount(), 70);
    EXPECT_TRUE(VorivTwoEnergy::StartCountDown());
}

TEST_F(MiniGameEnergy, RegenerationCountsWholePeriodsUpToTheCap) {
    struct Case {
        int energy;
        double elapsed;
        int expected;
        // Seconds of the period already run after the step.
        double remainder;
    };
    // 1000 seconds hold 8 whole periods of 120 and 40 seconds more, so 40 becomes 48 with 40
    // seconds already run. 95 would gain 20 but stops at 100, and 119 seconds are one short of a
    // period. A remainder of -1 stands for a count-down that has ended.
    const Case cases[] = {{40, 1000, 48, 40}, {95, 20 * 120, 100, -1}, {10, 119, 10, 119}, {99, 120, 100, -1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.energy);
        VorivTwoEnergyCheats::Set(test.energy);
        VorivTwoEnergyCheats::StartCountDownAt(Now());
        Elapse(test.elapsed);
        VorivTwoEnergy::RefreshEnergyValue();
        EXPECT_EQ(VorivTwoEnergy::Amount(), test.expected);
        // Below the cap the start moves on by whole periods only. Setting it to the current time
        // instead would lose the part of a period the player has already waited.
        if (test.remainder < 0)
            EXPECT_FALSE(VorivTwoEnergy::StartCountDown());
        else
            EXPECT_NEAR((Now() - VorivTwoEnergyCheats::CountDownStart()).TotalSeconds(), test.remainder, 1);
    }
}

TEST_F(MiniGameEnergy, BonusesPassTheCapAndStopRegeneration) {
    EXPECT_TRUE(VorivTwoEnergy::Pay(10, "default"));
    EXPECT_FALSE(VorivTwoEnergy::Grant(0, "default"));
    // 100 - 10 + 500 = 590: only the refill stops at 100, a grant does not.
    EXPECT_TRUE(VorivTwoEnergy::Grant(500, "default"));
    EXPECT_EQ(VorivTwoEnergy::Amount(), 590);
    EXPECT_FALSE(VorivTwoEnergy::StartCountDown());
    // One below the largest int, so a grant of 5 is clamped there instead of overflowing and still
    // succeeds. With no room left the next grant returns false.
    VorivTwoEnergyCheats::Set(INT32_MAX - 1);
    EXPECT_TRUE(VorivTwoEnergy::Grant(5, "default"));
    EXPECT_EQ(VorivTwoEnergy::Amount(), INT32_MAX);
    EXPECT_FALSE(VorivTwoEnergy::Grant(5, "default"));
    // The tally counts what was granted, not what fitted: 500 + 5, though the clamped grant raised
    // the balance by just 1. Refused grants and amounts placed by Set are not in it.
    EXPECT_EQ(VorivTwoEnergy::EarnedSinceReport().Get("default", 0), 505);
    EXPECT_EQ(VorivTwoEnergy::SpentSinceReport().Get("default", 0), 10);
    VorivTwoEnergy::TrickEnergy();
    EXPECT_TRUE(VorivTwoEnergy::EarnedSinceReport().IsEmpty());
    EXPECT_TRUE(VorivTwoEnergy::SpentSinceReport().IsEmpty());
}

// Each way in is in the store as it returns, whether or not the count-down saves beside it: a spend and a grant while
// the count-down runs, a grant past the cap where none runs.
TEST_F(MiniGameEnergy, ASpendAndAGrantAreSavedAsTheyAreMade) {
    ASSERT_TRUE(VorivTwoEnergy::Pay(1, "default"));
    ASSERT_TRUE(VorivTwoEnergy::StartCountDown());
    // The cases build on one another, so their order matters: 99 - 9 = 90, 90 + 5 = 95, then 95 +
    // 5 + 25 = 125.
    const struct {
        const char* change;
        std::function<bool()> make;
        int expected;
    } changes[] = {
        {"a spend while the count-down runs", [] { return VorivTwoEnergy::Pay(9, "default"); }, 90},
        {"a grant while the count-down runs", [] { return VorivTwoEnergy::Grant(5, "default"); }, 95},
        // The first grant fills the balance and ends the count-down; the second passes the cap.
        {"a grant past the cap",
         [] { return VorivTwoEnergy::Grant(5, "default") && VorivTwoEnergy::Grant(25, "default"); }, 125},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        ASSERT_TRUE(change.make());
        // Replaces the amounts in memory with the stored ones; a change that had not been written
        // would show up here as the old balance.
        VorivTwoEnergy::LoadData();
        EXPECT_EQ(VorivTwoEnergy::Amount(), change.expected);
    }
}

// The refill follows the timer of the world it started in: a second start of the game in one process, whose first
// world's timer has ended, refills the garden's energy as the first start did.
TEST_F(MiniGameEnergy, ASecondStartInOneProcessRefillsAsTheFirstDid) {
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        VorivTwoEnergy::Init();
        // Pays down to exactly 40 whatever the balance is, so both rounds start level.
        EXPECT_TRUE(VorivTwoEnergy::Pay(VorivTwoEnergy::Amount() - 40, "default"));
        Elapse(VorivTwoEnergy::chargeEnergySeconds + 1);
        // Nothing calls RefreshEnergyValue here: the running timer has to do it. The elapsed time
        // passes one period but stays well short of two, hence 41.
        Engine::Run(1.5f);
        EXPECT_EQ(VorivTwoEnergy::Amount(), 41);
        Engine::EndWorld();
        // The next round's Init needs a new SDK and an open store, as the world that just ended
        // took its timer with it.
        sdk = StartSdk();
        OpenStore();
    }
}

TEST_F(MiniGameEnergy, TheJsonFormRestoresTheStore) {
    EXPECT_TRUE(VorivTwoEnergy::Pay(25, "default"));
    const Json saved = VorivTwoEnergy::GetLocalData();
    EXPECT_EQ(saved["MMT_Energy"].AsInt(), 75);
    // Fills the balance to 100, which ends the count-down, so the restore below has to bring back
    // both the 75 and the running count-down.
    VorivTwoEnergy::Grant(25, "default");
    VorivTwoEnergyRestore::FromLocalData(saved);
    EXPECT_EQ(VorivTwoEnergy::Amount(), 75);
    EXPECT_TRUE(VorivTwoEnergy::StartCountDown());
    // Without the new player's flag the store is full again.
    VorivTwoEnergyRestore::FromLocalData(Json::Object({{"MMT_Energy", 3}}));
    EXPECT_EQ(VorivTwoEnergy::Amount(), 100);
}

TEST(MiniGameSounds, TheShippedAssetNamesKnownClipsAndRisingMerges) {
    const std::optional<std::string> text = Assets::TryRead("data/SO_AudioClip.json");
    ASSERT_TRUE(text);
    const Json json = Json::Parse(*text);
    const Shared<AudioClipSO> asset = AudioClipSO::FromJson(json);
    EXPECT_GE(asset->Composites.size(), 5u);
    for (const AudioClipData& merge : asset->Composites)
        EXPECT_TRUE(merge.audioClip);
    for (const auto& [name, slot] : asset->slots) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(slot.audioClip) << json[name]["clip"].AsString();
    }
    // Goes the other way, from the keys in the document to the known slots, so a misspelt key
    // fails here. Two keys that are not slots are let through by name.
    for (const std::string& name : json.Keys()) {
        const std::vector<std::string>& slots = AudioClipSO::SlotNames();
        EXPECT_TRUE(name == "MainVolumn" || name == "Composites" || std::ranges::find(slots, name) != slots.end())
            << name;
    }
}
