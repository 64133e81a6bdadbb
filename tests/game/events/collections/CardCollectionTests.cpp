/*
 * Tests the card album from its remote season list and card tables to its stored progress. The
 * helpers build seasons, cards, packs and ponds as JSON; the fixture serves the remote values and
 * starts a model on the tables. A model reads the served list and the stored progress when it
 * starts, so tests serve first, start second, and start a fresh model to see what was kept. The
 * later tests go through the album singleton, which starts the shared model and writes the
 * season's window into its own keys.
 */
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/persistence/service/CampKeys.h"
#include "game/world/objects/DrawnObject.h"
#include "support/SaveFixture.h"

using namespace Activity::CollectCard;

namespace {

std::string Iso(DateTimeOffset time) {
    return time.ToString("o");
}

// Seasons are built against the server's time, the clock that the tests also compare the model's
// times with.
DateTimeOffset Now() {
    return Oxa::TimerSystem::ServerUtcNow();
}

// Stored times keep whole seconds, as configured ones have.
Json Season(const std::string& name, DateTimeOffset start, int lastDay, int cycle = 0) {
    start = DateTimeOffset::FromUnixTimeSeconds(start.ToUnixTimeSeconds());
    // startLevel is the least power that opens the album: the tests find it running at 15 and
    // closed at 14.
    Json season = Json::Object({{"season", name}, {"startLevel", 15}, {"startTime", Iso(start)}, {"lastDay", lastDay}});
    // The key is left out for a season that does not repeat, instead of being written as 0.
    if (cycle > 0)
        season.Set("cycle", cycle);
    return season;
}

// Numbers go in as text, here and in the pack and pond rows. A pack's draw picks by tag, while a
// group is complete by its cards' names.
Json Card(const std::string& name, const std::string& group, const std::string& tag, int rarity = 1) {
    return Json::Object({{"Prefab", name},
                         {"Type", "common"},
                         {"Rarity", ToText(rarity)},
                         {"Tag", tag},
                         {"Key_Name", "Obj/CollectCards/" + name},
                         {"Group_Icon", group},
                         {"Group_Name", group}});
}

// Packs are rows of the same table as the cards, told apart by their type, and they point to a
// pond by name.
Json Pack(const std::string& name, int count, const std::string& pond) {
    return Json::Object({{"Prefab", name}, {"Type", "pond"}, {"CreateCount", ToText(count)}, {"Pond", pond}});
}

// The columns are numbered from 1: two defaults give Default_Item1 and Default_Item2, and the
// first weighted entry gives Item_1 with Chance_1.
Json Pond(const std::string& name, std::vector<std::string> defaults,
          std::vector<std::pair<std::string, int>> weighted) {
    Json row = Json::Object({{"LootTable_Name", name}});
    for (int i = 0; i < int(defaults.size()); ++i)
        row.Set(Concat("Default_Item", i + 1), defaults[i]);
    for (int i = 0; i < int(weighted.size()); ++i) {
        row.Set(Concat("Item_", i + 1), weighted[i].first);
        row.Set(Concat("Chance_", i + 1), ToText(weighted[i].second));
    }
    return row;
}

// Two groups of the season "Season7": A (A1, A2, tag "a"), B (B1, B2, B3, tags "b" and "c"), a joker, and packs.
Json Cards() {
    return Json::Array({Card("Season7_A1", "Season7_A", "a"), Card("Season7_A2", "Season7_A", "a"),
                        Card("Season7_B1", "Season7_B", "b"), Card("Season7_B2", "Season7_B", "b"),
                        Card("Season7_B3", "Season7_B", "c"),
                        Json::Object({{"Prefab", "Joker_Card"}, {"Type", "jokey"}, {"Tag", "j"}}),
                        Pack("Pack_Three", 3, "Lootable_Season_Three"), Pack("Pack_Five", 5, "Lootable_Season_Five"),
                        Pack("Pack_Nested", 1, "Lootable_Season_Outer"), Pack("Pack_Joker", 1, "Lootable_Season_J")});
}

// The packs name their ponds without the season's number: Lootable_Season_Three there is
// Lootable_Season7_Three here, so the running season's name has to be put in before the lookup.
// Outer, Middle and Inner form a chain in which a weighted pick yields another pond's name instead
// of a tag, until Inner gives "c".
Json Ponds() {
    return Json::Array({Pond("Lootable_Season7_Three", {"a", "b"}, {{"c", 1}}),
                        Pond("Lootable_Season7_Five", {}, {{"a", 1}, {"c", 1}}),
                        Pond("Lootable_Season7_Outer", {}, {{"Lootable_Season7_Middle", 1}}),
                        Pond("Lootable_Season7_Middle", {}, {{"Lootable_Season7_Inner", 1}}),
                        Pond("Lootable_Season7_Inner", {}, {{"c", 1}}), Pond("Lootable_Season7_J", {"j"}, {})});
}

class CardCollection : public SaveTest {
protected:
    // The default season began a day ago and lasts 30 days, so a test that serves no list of its
    // own finds the album running.
    CardCollection() {
        OpenStore();
        ServeRemote();
        ServeSeasons(Json::Array({Season("Season7", Now().AddDays(-1), 30)}));
    }

    // The remote values of a world's start, and the album's rewards.
    void ServeRemote() {
        RemoteConfigSystem::Instance()->Initialize();
        Serve("collectCardReward",
              Json::Object({{"Season7_A", Json::Array({Json::Object({{"name", "gems"}, {"num", 5}})})},
                            {"final", Json::Array({Json::Object({{"name", "gems"}, {"num", 50}})})}}));
    }

    void Serve(const std::string& key, const Json& value) {
        sdk->Steer({"remote", key, value.Dump()});
        // The step lets the steered value arrive before a model is started on it.
        Engine::Step();
    }
    void ServeSeasons(const Json& list) { Serve("collectCard", list); }

    // Starts a model as the game does, with a restart that starts it again.
    void Start(CollectCardSystem& model, int power = 20) {
        // The term lookup answers "{0}" and the key's last character, which the time text test
        // relies on; an empty key would make substr throw. The restart callback calls Start again
        // on the same model with the same power, and it holds the model by reference, so the model
        // must outlive its callbacks.
        model.InitSystem(
            power, Cards().Dump(), Ponds().Dump(),
            [](const std::string& key) { return "{0}" + key.substr(key.size() - 1); },
            [](const std::string& name) { return name; },
            [this](const RewardPackContainer& c, bool) { paid += c.Count(); }, [] {}, [] {},
            [](const std::string&, Vec3) {}, [this, &model, power] { Start(model, power); },
            [](const std::string&, Ref<SceneObject>) {});
    }

    // Counts the entries of the paid containers, not their amounts: the one entry of 5 gems for
    // group A adds 1.
    int paid = 0;
};

} // namespace

// The first season in the list that has not ended is taken, even if it has not begun; if all have
// ended, the last one stays. A season with a cycle is first moved to the window that holds the
// present, if there is one.
TEST_F(CardCollection, TheSeasonIsChosenFromTheListAndRolledOnByItsCycle) {
    struct Case {
        const char* name;
        std::vector<Json> seasons;
        const char* season;
        // Negative for a start that lies ahead.
        double startDaysAgo;
        ActivityModuleState state;
    };
    const DateTimeOffset now = Now();
    // The cycle cases worked out: 75 days are two cycles of 30 and 15 days more, and 15 is within
    // the 20 days that a window lasts, so the start moves to 15 days ago. 85 days leave 25, which
    // falls into the gap of ten days before the next window, so the configured start stays.
    const Case cases[] = {
        {"the first has ended, the second runs",
         {Season("Old", now.AddDays(-40), 30), Season("New", now.AddDays(-2), 30)},
         "New",
         2,
         ActivityModuleState::Success},
        {"both have ended: the last one's values stay",
         {Season("Old", now.AddDays(-80), 30), Season("Older", now.AddDays(-40), 30)},
         "Older",
         40,
         ActivityModuleState::Closed},
        {"a cycle of 30 with 20 days, configured 75 days ago, runs from 15 days ago",
         {Season("Cycled", now.AddDays(-75), 20, 30)},
         "Cycled",
         15,
         ActivityModuleState::Success},
        {"85 days after, between two windows, it stays unrolled",
         {Season("Cycled", now.AddDays(-85), 20, 30)},
         "Cycled",
         85,
         ActivityModuleState::Closed},
        {"one that begins tomorrow is chosen over one that runs",
         {Season("Soon", now.AddDays(1), 30), Season("Running", now.AddDays(-1), 30)},
         "Soon",
         -1,
         ActivityModuleState::Closed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Progress stored by the case before would otherwise be read by this one's start.
        CampKeys::DeleteKey(CollectCardSystem::SaveKey_CollectCard);
        Json list = Json::Array();
        for (const Json& season : test.seasons)
            list.Push(season);
        ServeSeasons(list);
        CollectCardSystem model;
        Start(model);
        EXPECT_EQ(model.curSeason, test.season);
        EXPECT_EQ(model.collectActivityState, test.state);
        // 0.01 days is a little over 14 minutes, room enough for the cut to whole seconds and the
        // time the test takes.
        EXPECT_NEAR((Now() - model.startTime).TotalDays(), test.startDaysAgo, 0.01);
    }

    // An entry without a season name is an error, unlike a season that has ended or a power that
    // is too low, which merely close the album.
    ServeSeasons(Json::Array({Json::Object({{"startLevel", 15}})}));
    CollectCardSystem nameless;
    Start(nameless);
    EXPECT_EQ(nameless.collectActivityState, ActivityModuleState::Error);

    CollectCardSystem weak;
    ServeSeasons(Json::Array({Season("Season7", now.AddDays(-1), 30)}));
    Start(weak, 14);
    EXPECT_EQ(weak.collectActivityState, ActivityModuleState::Closed);

    // A running album whose list has since lost every season stops at its next start.
    for (const char* list : {"[]", ""}) {
        SCOPED_TRACE(list);
        ServeSeasons(Json::Array({Season("Season7", now.AddDays(-1), 30)}));
        CollectCardSystem running;
        Start(running);
        ASSERT_TRUE(running.IsRunning());
        // Steered directly, because the empty text is not the dump of a JSON value and could not
        // go through Serve.
        sdk->Steer({"remote", "collectCard", list});
        Engine::Step();
        // The same model starts a second time, so its season from the first start has to be
        // cleared, not just left unread.
        Start(running);
        EXPECT_EQ(running.collectActivityState, ActivityModuleState::Error);
        EXPECT_EQ(running.curSeason, "");
    }
}

TEST_F(CardCollection, TheShippedSeasonRunsTodayAndInLaterMonths) {
    // The values come from the game's own assets and are held against the current time, so a
    // shipped season that stops covering the present fails here.
    const Json shipped = Json::Parse(Assets::Read("remote/values/cards.json"));
    ServeSeasons(shipped["collectCard"]);
    Serve("collectCardReward", shipped["collectCardReward"]);
    CollectCardSystem model;
    Start(model);
    ASSERT_EQ(model.collectActivityState, ActivityModuleState::Success);
    EXPECT_LT(model.startTime, Now());
    EXPECT_GT(model.SeasonEndTime(), Now());
    // An upper bound on the window's length: a start that was not rolled on together with its end
    // would exceed it.
    EXPECT_LE(model.SeasonEndTime() - model.startTime, TimeSpan::FromDays(56));
    EXPECT_EQ(model.totalRewardDic.Count(), 7);
}

TEST_F(CardCollection, APackDrawsDistinctCardsDefaultTagsFirst) {
    CollectCardSystem model;
    Start(model);
    ASSERT_TRUE(model.IsRunning());
    // The expected tags and sets must not depend on the draw, so the pack is opened under twenty
    // seeds.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        // Three cards are wanted and the pond has two defaults, "a" and "b", which come first and
        // in order. The third comes from the weighted part, where "c" is the sole entry, and B3 is
        // the sole card with that tag.
        const std::vector<std::string> three = model.OpenCardPackage("Pack_Three");
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(model.totalCardDic.Get(three[0])->cardTag, "a");
        EXPECT_EQ(model.totalCardDic.Get(three[1])->cardTag, "b");
        EXPECT_EQ(three[2], "Season7_B3");

        // Tags a and c hold three cards between them, so ten rounds give those three and no repeat.
        std::vector<std::string> five = model.OpenCardPackage("Pack_Five");
        // The draw's order is random, so the cards are sorted and compared as a set. Five were
        // asked for; three is all that the pond's tags can give without a repeat.
        Lists::Sort(five);
        EXPECT_EQ(five, (std::vector<std::string>{"Season7_A1", "Season7_A2", "Season7_B3"}));

        // The pick passes through two further ponds before it reaches a tag.
        EXPECT_EQ(model.OpenCardPackage("Pack_Nested"), std::vector<std::string>{"Season7_B3"});
    }
    EXPECT_TRUE(model.OpenCardPackage("Pack_Unknown").empty());
}

TEST_F(CardCollection, AWeightedPickFollowsTheWeights) {
    // The edges of the pick: no entry gives an empty tag, a single entry is taken even at weight
    // 0, and several entries whose weights add up to 0 give an empty tag again.
    EXPECT_EQ(CollectCardSystem::GetRandomCardTagFromPond({}), "");
    EXPECT_EQ(CollectCardSystem::GetRandomCardTagFromPond({{"only", 0}}), "only");
    EXPECT_EQ(CollectCardSystem::GetRandomCardTagFromPond({{"x", 0}, {"y", 0}}), "");
    Random::Seed(7);
    int heavy = 0;
    for (int i = 0; i < 2000; ++i)
        heavy += CollectCardSystem::GetRandomCardTagFromPond({{"A", 70}, {"B", 30}}) == "A";
    // 70 of 100 means about 1400 of the 2000 picks. The tolerance allows 1320 to 1480, roughly
    // four standard deviations, and the fixed seed makes the count repeatable.
    EXPECT_NEAR(heavy / 2000.0, 0.7, 0.04);
}

TEST_F(CardCollection, CardsJokersMarksAndClaimsAreKeptAcrossARestart) {
    {
        CollectCardSystem model;
        Start(model);
        // One call covers the kinds of name: A1 twice counts 2 but is marked new once, the joker
        // goes to its own list instead of the card counts, and the unknown name is dropped.
        model.AddCardByList({"Season7_A1", "Season7_A2", "Season7_A1", "Joker_Card", "Nonsense"});
        EXPECT_EQ(model.saveCardDic.Get("Season7_A1"), 2);
        EXPECT_FALSE(model.saveCardDic.Contains("Joker_Card"));
        EXPECT_EQ(model.JokeyCardList.size(), 1u);
        EXPECT_EQ(model.newGetCardList, (std::vector<std::string>{"Season7_A1", "Season7_A2"}));
        // Group A holds two cards, and one copy of each completes it.
        EXPECT_TRUE(model.IsGroupComplete("Season7_A"));
        model.ClaimGroupReward("Season7_A", model.totalRewardDic.Get("Season7_A"));
        EXPECT_EQ(paid, 1);
        model.TrySetCardNotNew("Season7_A");
        EXPECT_TRUE(model.newGetCardList.empty());
        // Takes both copies of A1, so its count reaches 0 while its entry stays. The model then
        // leaves scope, and what follows can come from the store alone.
        ASSERT_TRUE(model.ReduceCard("Season7_A1", 2));
    }
    CollectCardSystem restarted;
    Start(restarted);
    ASSERT_TRUE(restarted.IsRunning());
    EXPECT_EQ(restarted.curSeasonStartTime, restarted.startTime);
    // A card whose copies were all taken away still counts as owned.
    EXPECT_EQ(restarted.saveCardDic.Get("Season7_A1", -1), 0);
    // Completeness asks whether a card was ever owned, not how many copies are left, so spending
    // copies does not undo a group.
    EXPECT_TRUE(restarted.IsGroupComplete("Season7_A"));
    EXPECT_TRUE(restarted.hasClaimGroupRewards.Get("Season7_A"));
    EXPECT_EQ(restarted.JokeyCardList.size(), 1u);
    restarted.AddCardByNameAndCount("Season7_A2", 1);
    EXPECT_TRUE(restarted.newGetCardList.empty()) << "only the first copy marks a card new";

    // Another season, or the same one started again, begins afresh.
    ServeSeasons(Json::Array({Season("Season7", Now().AddDays(-0.5), 30)}));
    CollectCardSystem rolled;
    Start(rolled);
    ASSERT_TRUE(rolled.IsRunning());
    EXPECT_TRUE(rolled.saveCardDic.empty());
    // Two starts are kept apart: startTime is the configured one, curSeasonStartTime the one found
    // in the progress. After the change of season the latter still shows the dropped progress.
    EXPECT_EQ(rolled.curSeasonStartTime, restarted.startTime) << "the start read from the other season's progress";
    EXPECT_FALSE(rolled.hasClaimGroupRewards.Contains("Season7_A"));
    // Five cards and the joker make 6; the four packs are not counted.
    EXPECT_EQ(rolled.totalCardDic.Count(), 6) << "the tables are read again by the restart";
}

// The album's stars are spent only where they cover the price, and kept as they were granted and spent.
TEST_F(CardCollection, StarsAreSpentOnlyWhereTheyCoverThePriceAndAreKeptAcrossARestart) {
    {
        CollectCardSystem model;
        Start(model);
        // A negative grant is ignored: the total below is 5, where adding -3 would have left 2.
        model.GrantScore(-3);
        model.GrantScore(5);
        EXPECT_FALSE(model.PayScore(6));
        EXPECT_FALSE(model.PayScore(-2)) << "a price below 1 would grant";
        EXPECT_EQ(model.Score(), 5);
    }
    {
        CollectCardSystem restarted;
        Start(restarted);
        EXPECT_EQ(restarted.Score(), 5) << "the grant is saved as it is made";
        // The payment must be stored at once too: the next model reads 3, which is 5 less 2.
        EXPECT_TRUE(restarted.PayScore(2));
    }
    CollectCardSystem restarted;
    Start(restarted);
    EXPECT_EQ(restarted.Score(), 3);
}

TEST_F(CardCollection, OnlyAStoredProgressReplacesTheLocalOneFromTheCloud) {
    CollectCardSystem model;
    Start(model);
    model.AddCardByList({"Season7_B1"});
    const std::string stored = model.GetSaveDataToFirestore();
    ASSERT_FALSE(stored.empty());

    // Answers that hold no progress: nothing, an empty object, an error report and broken text.
    // Taking one of them for progress would wipe the player's cards, so the model keeps running
    // and its own text stays the same.
    for (const char* absent : {"", "{}", "{\"error\":\"offline\"}", "not json"}) {
        model.SetSaveDataFromFirestore(absent);
        EXPECT_TRUE(model.IsRunning()) << absent;
        EXPECT_EQ(model.GetSaveDataToFirestore(), stored) << absent;
    }
    // Swapping one card's name gives a valid progress that differs from the local one, so the test
    // can tell which of the two is held.
    const std::string other = Text::Replace(stored, "Season7_B1", "Season7_B2");
    model.SetSaveDataFromFirestore(other);
    // Accepting the cloud's progress stops the model. It has to be started again before it adds
    // cards or opens packs, so nothing is written over the new progress from the old state.
    EXPECT_EQ(model.collectActivityState, ActivityModuleState::None);
    EXPECT_EQ(model.GetSaveDataToFirestore(), other);
    model.AddCardByList({"Season7_A1"});
    EXPECT_FALSE(model.saveCardDic.Contains("Season7_A1")) << "a stopped model adds nothing";
    EXPECT_TRUE(model.OpenCardPackage("Pack_Three").empty()) << "nor shows cards it cannot credit";
}

// The album's keys hold the window counted from the season's start read from the stored progress: a season that runs
// with none stored counts from the minimum date-time, so its end falls its length into year 1, and a closed album holds
// the minimum at both ends.
TEST_F(CardCollection, TheKeysCountTheWindowFromTheStartReadFromTheStoredProgress) {
    // The power is a static of another class. The destructor puts it back on every way out of the
    // test, including a failed ASSERT, which returns early.
    const struct PowerKept {
        int power = DrawnObject::TotalDragonPower;
        ~PowerKept() { DrawnObject::TotalDragonPower = power; }
    } kept;
    CollectCardSystem_Tumlins& album = *CollectCardSystem_Tumlins::Instance();
    const CollectCardSystem& model = CollectCardSystem::Instance();
    const auto window = [] {
        return CampKeys::GetString(CollectCardSystem_Tumlins::SaveKey_StartTime) + " to " +
               CampKeys::GetString(CollectCardSystem_Tumlins::SaveKey_EndTime);
    };
    DrawnObject::TotalDragonPower = 14;
    // Starts the shared model through the album. At 14, one below the threshold, it stays closed
    // and both keys get the minimum date.
    album.InitCollectCardSystem(false);
    ASSERT_EQ(model.collectActivityState, ActivityModuleState::Closed);
    EXPECT_EQ(window(), "1/1/0001 12:00:00 AM +00:00 to 1/1/0001 12:00:00 AM +00:00");

    DrawnObject::TotalDragonPower = 15;
    // Reaching the threshold starts the album without another call to InitCollectCardSystem.
    album.levelUpAction(15);
    ASSERT_TRUE(model.IsRunning());
    // No progress was stored, so the window counts from the first day of year 1, and 30 days later
    // is January 31.
    EXPECT_EQ(window(), "1/1/0001 12:00:00 AM +00:00 to 1/31/0001 12:00:00 AM +00:00");
    EXPECT_EQ(CampKeys::GetInt(CollectCardSystem_Tumlins::SaveKey_StartLv), 15);
}

// Each start of the album writes its keys from the progress that it read: a running season's start is the one stored
// with the progress (even a dropped one's of an earlier start of the season), the minimum with none stored, and its
// end that start plus the season's length; a closed album holds the minimum for both. The album counts as there for a
// camp above the threshold only inside that window.
TEST_F(CardCollection, TheKeysHoldTheWindowOfTheProgressThatTheStartRead) {
    // Cut to whole seconds like the season's own start; otherwise the expected key texts could
    // differ from the stored ones.
    const DateTimeOffset start = DateTimeOffset::FromUnixTimeSeconds(Now().AddDays(-1).ToUnixTimeSeconds());
    const DateTimeOffset none = DateTimeOffset::MinValue();
    struct Case {
        const char* name;
        std::optional<DateTimeOffset> stored;
        int power;
        ActivityModuleState state;
        DateTimeOffset startKey, endKey;
        bool there;
    };
    const Case cases[] = {
        {"the season's own progress", start, 20, ActivityModuleState::Success, start, start.AddDays(30), true},
        {"no progress stored", std::nullopt, 20, ActivityModuleState::Success, none, none.AddDays(30), false},
        {"progress of an earlier start of the season", start.AddDays(-30), 20, ActivityModuleState::Success,
         start.AddDays(-30), start, false},
        {"a camp below the threshold", start, 14, ActivityModuleState::Closed, none, none, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.stored) {
            // This model exists to leave progress behind. Its season lasts 60 days because the
            // oldest start lies 31 days back: with 30 days it would already have ended and the
            // card would not be added.
            ServeSeasons(Json::Array({Season("Season7", *test.stored, 60)}));
            CollectCardSystem earlier;
            Start(earlier);
            earlier.AddCardByList({"Season7_A1"});
        }
        // From here the configured season is the same in every case; what differs is the stored
        // start and the power. With progress from 30 days earlier the window ends exactly where
        // the configured season begins, a day ago, so the album runs and still does not count as
        // there.
        ServeSeasons(Json::Array({Season("Season7", start, 30)}));
        // The end of a world, as the end of each test, takes the camp's power back to 0.
        DrawnObject::TotalDragonPower = test.power;
        CollectCardSystem_Tumlins& album = *CollectCardSystem_Tumlins::Instance();
        album.InitCollectCardSystem(false);
        EXPECT_EQ(CollectCardSystem::Instance().collectActivityState, test.state);
        EXPECT_EQ(CampKeys::GetString(CollectCardSystem_Tumlins::SaveKey_StartTime), test.startKey.ToString());
        EXPECT_EQ(CampKeys::GetString(CollectCardSystem_Tumlins::SaveKey_EndTime), test.endKey.ToString());
        EXPECT_EQ(album.HasCollectCard(), test.there);
        if (test.state == ActivityModuleState::Success)
            EXPECT_EQ(CampKeys::GetInt(CollectCardSystem_Tumlins::SaveKey_StartLv), 15);
        // Each case needs a new start of the album, so the world ends and the sdk is replaced. The
        // reset comes first because an assignment alone would start the new sdk while the old one
        // still existed. The remote values are then served again, and the stored progress is
        // deleted so that the next case begins with none.
        Engine::EndWorld();
        sdk.reset();
        sdk = StartSdk();
        ServeRemote();
        CampKeys::DeleteKey(CollectCardSystem::SaveKey_CollectCard);
    }
}

TEST_F(CardCollection, TheJokerSpentIsTheEarliestThatCanStillBeUsed) {
    CollectCardSystem model;
    Start(model);
    // Taken two days ago, this joker has run out. It stays in the list but counts as not held, and
    // with no other the expiry is the minimum date.
    model.JokeyCardList = {{"Joker_Card", Now().AddDays(-2)}};
    EXPECT_FALSE(model.HasJokeyCard());
    EXPECT_EQ(model.GetRecentJokeyCardLeftTime(), DateTimeOffset::MinValue());

    const DateTimeOffset fresh = Now().AddHours(-1);
    model.JokeyCardList.push_back({"Joker_Card", fresh});
    // The result is the moment at which the joker runs out, its taking time plus jokeyCardLastTime
    // in seconds, not a remaining span.
    EXPECT_NEAR((model.GetRecentJokeyCardLeftTime() - fresh).TotalSeconds(), model.jokeyCardLastTime, 1);
    // The flag asks for a gold joker. With none held nothing is spent, and the usable common joker
    // is not taken in its place.
    model.ExchangeJokeyToCard(true, "Season7_B2");
    EXPECT_EQ(model.JokeyCardList.size(), 2u) << "no gold joker is held";
    // The expired joker is older and comes first in the list, yet it is passed over and the fresh
    // one pays for the card.
    model.ExchangeJokeyToCard(false, "Season7_B2");
    ASSERT_EQ(model.JokeyCardList.size(), 1u);
    EXPECT_LT(model.JokeyCardList[0].getCardTime, fresh) << "the expired joker is left";
    EXPECT_EQ(model.saveCardDic.Get("Season7_B2"), 1);
}

TEST_F(CardCollection, TheTimeTextUsesItsTwoLargestUnits) {
    CollectCardSystem model;
    Start(model);
    // The test's terms end in their unit's digit: Time1 days, Time2 hours, Time3 minutes, Time4 seconds.
    EXPECT_EQ(model.GetFormatTime(59), "594");
    EXPECT_EQ(model.GetFormatTime(3600), "12 03");
    EXPECT_EQ(model.GetFormatTime(86400), "11 02");
    // 90061 seconds are one day, one hour, one minute and one second; the last two units are
    // dropped.
    EXPECT_EQ(model.GetFormatTime(90061), "11 12");
}

TEST_F(CardCollection, PacksBecomeCoinsWhileTheAlbumIsHidden) {
    const struct {
        const char* reward;
        const char* paid;
        bool changed;
    } cases[] = {
        {"Season_Pack1", "Coin_3", true}, {"Season_Pack3", "Coin_3", true}, {"Season_Pack4", "Coin_4", true},
        {"Season_Pack5", "Coin_4", true}, {"Coin_3", "Coin_3", false},      {"Season_Pack9", "Season_Pack9", false},
    };
    for (const auto& test : cases) {
        // A fresh string for each case, so the name checked below was written by the call itself.
        // That also holds where it returns false: a reward that is not exchanged, such as Coin_3,
        // comes back under its own name.
        std::string changed;
        EXPECT_EQ(CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(test.reward, changed), test.changed)
            << test.reward;
        EXPECT_EQ(changed, test.paid);
    }
}
