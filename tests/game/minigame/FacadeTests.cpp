/*
 * Checks three layers of the garden mini-game through their public calls: the static
 * VorivTwoSystem with its saved keys, the event bus, and the lenient JSON reader and writer. The
 * facade tests run on the save fixture, because they write keys and start the system, while the
 * bus and JSON tests need no world. VorivTwoSystem is static, so within a test each check builds
 * on what the calls before it left behind, and reordering them changes the result. The bus tests
 * count calls on a small listener, and the JSON tests run tables of cases through both reading and
 * writing modes.
 */
#include "game/minigame/engine/EventManager.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "support/SaveFixture.h"

namespace {

using MiniGame::VorivTwo::CustomJSON;
using MiniGame::VorivTwo::CustomJSONObject;
using MiniGame::VorivTwo::VorivKeys;
using MiniGame::VorivTwo::VorivTwoConsts;
using MiniGame::VorivTwo::VorivTwoSystem;
using Bus = MiniGame::VorivTwo::EventManager;

using MiniGameFacade = SaveTest;

// The first two checks must come before any ParseConfig: with an empty map a string lookup gives
// back the name asked for and an integer lookup gives 0.
TEST_F(MiniGameFacade, TheNameMapRenamesOnlyWhatItHoldsAndNeverFails) {
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("MMT_LevelData_"), "MMT_LevelData_");
    EXPECT_EQ(VorivTwoSystem::GetConfig_Int("anything"), 0);
    // One table holds a value of each kind, so the same parse serves the string, integer and
    // boolean lookups below.
    VorivTwoSystem::ParseConfig(R"({"MMT_RewardBox_": "Box2_", "gone": null, "n": 4, "Hide_ItemState_MaxLevel": true,
                                    "list": [1, "a"]})");
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("MMT_RewardBox_"), "Box2_");
    // A null value counts as no entry, so the name comes back unchanged. The next check shows that
    // names are matched by case.
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("gone"), "gone");
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("mmt_rewardbox_"), "mmt_rewardbox_");
    // Values that are not strings come back as their compact JSON text: 4 as "4", true as
    // lower-case "true", and the list without its space.
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("n"), "4");
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("Hide_ItemState_MaxLevel"), "true");
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("list"), R"([1,"a"])");
    EXPECT_EQ(VorivTwoSystem::GetConfig_Int("n"), 4);
    EXPECT_TRUE(VorivTwoSystem::GetConfig_Bool("Hide_ItemState_MaxLevel"));
    // An absent name gives 0, but a present value that is no number, here "Box2_", is an error and
    // not a silent 0.
    EXPECT_THROW(VorivTwoSystem::GetConfig_Int("MMT_RewardBox_"), Error);

    // Empty text leaves the earlier table standing, unlike the broken texts below, which drop it.
    VorivTwoSystem::ParseConfig("");
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("MMT_RewardBox_"), "Box2_");
    // The first text is cut short, the others are no object at its top. None may throw out of
    // ParseConfig, and afterwards each lookup answers as on an empty map.
    for (const char* broken : {"{\"MMT_RewardBox_\": ", "[1, 2]", "1e5", "\"text\""}) {
        VorivTwoSystem::ParseConfig(broken);
        EXPECT_EQ(VorivTwoSystem::GetConfig_String("MMT_RewardBox_"), "MMT_RewardBox_") << broken;
        EXPECT_FALSE(VorivTwoSystem::GetConfig_Bool("Hide_ItemState_MaxLevel")) << broken;
    }
}

TEST_F(MiniGameFacade, TheDoubleEnergyModeIsWrittenWhenItChangesAndReadAtStart) {
    // The mode is already off, so setting it off is no change and no key appears.
    VorivTwoSystem::SetDoubleEnergy(false, nullptr);
    EXPECT_FALSE(VorivKeys::HasKey("MMT_DoubleEnergy"));
    VorivTwoSystem::SetDoubleEnergy(true, nullptr);
    EXPECT_TRUE(VorivKeys::GetBool("MMT_DoubleEnergy"));
    // With the key deleted while the mode stays on, a repeated write would show: setting it on
    // again must leave the key absent.
    VorivKeys::DeleteKey("MMT_DoubleEnergy");
    VorivTwoSystem::SetDoubleEnergy(true, nullptr);
    EXPECT_FALSE(VorivKeys::HasKey("MMT_DoubleEnergy"));

    // The saved value and the one in memory are made to disagree, so that after Init the field
    // tells which of the two won.
    VorivKeys::SetBool("MMT_DoubleEnergy", false);
    VorivTwoSystem::DoubleEnergyType = true;
    VorivTwoSystem::Init({}, {}, "{}", "", R"({"S": {}})", {}, {}, {}, {});
    EXPECT_FALSE(VorivTwoSystem::DoubleEnergyType);
    EXPECT_TRUE(VorivTwoSystem::HasInitSuccess);
    EXPECT_FALSE(VorivTwoSystem::AudioEffectOn());
}

// A second start of the game in one process, for another player, reads that player's garden: nothing of the first
// start's tables, reward queues or started state is left over once its world has ended.
TEST_F(MiniGameFacade, ASecondStartInOneProcessKeepsNothingOfTheFirstPlayersGarden) {
    OpenStore();
    // The first player leaves a trace in each place checked later: a renamed prefix, an item row
    // for Seed_1, a started system and, with the next call, a queued reward.
    VorivTwoSystem::Init({}, {}, R"({"MMT_RewardBox_": "Box_"})",
                         R"({"S": {"1": {"PrefabName": "Seed_1", "Level": 1, "Key - Chain": "Seed"}}})", R"({"S": {}})",
                         {}, {}, {}, {});
    VorivTwoSystem::RewardBox_AddItem("Garden", {"Seed_1", 2, ""}, false, nullptr);
    std::string first;
    // Makes sure that there is something to lose; otherwise the last check would pass on a queue
    // that was never filled.
    ASSERT_TRUE(VorivTwoSystem::RewardBox_TryGetFirstItem("Garden", first));

    // The world ends before the data folder changes and the SDK starts again, so the second start
    // finds only the new, empty folder.
    Engine::EndWorld();
    const Files::Path second = Application::DataFolder() / "second";
    std::filesystem::create_directories(second);
    Application::SetDataFolder(second);
    sdk = StartSdk();
    OpenStore();
    // No second Init has run yet, so these checks see what the end of the first world left and not
    // what a new Init would overwrite.
    EXPECT_FALSE(VorivTwoSystem::HasInitSuccess);
    EXPECT_TRUE(VorivTwoSystem::GetLocalData().IsNull());
    EXPECT_FALSE(MiniGame::VorivTwo::VorivItemConfig::Find("Seed_1"));
    EXPECT_EQ(VorivTwoSystem::GetConfig_String("MMT_RewardBox_"), "MMT_RewardBox_");
    EXPECT_FALSE(VorivTwoSystem::RewardBox_TryGetFirstItem("Garden", first)) << "the first player's " << first;
}

// Counts the calls it gets and can be told to fail, so a test can see which handlers a raise
// reached.
struct BoardListener : Tracked {
    void Changed() {
        // Counted before the throw, so a failing call still shows as one that was made.
        ++changes;
        if (fail)
            throw Error("listener failed");
    }
    void Full(Vec3 position) { fullAt.push_back(position); }
    int changes = 0;
    bool fail = false;
    std::vector<Vec3> fullAt;
};

TEST(MiniGameBus, AHandlerRunsOncePerSharedRegistrationAndEveryTimeForAnOwner) {
    BoardListener panel;
    // Both registrations are made twice with the same handler: the shared one is kept once, the
    // owner's twice.
    for (int i = 0; i < 2; ++i) {
        Bus::RegisterEvent<>(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem, {&panel, &BoardListener::Changed});
        Bus::RegisterEvent<>(&panel, "owned", {&panel, &BoardListener::Changed});
    }
    Bus::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    EXPECT_EQ(panel.changes, 1);
    Bus::ExecuteEvent(&panel, "owned");
    // One call from the shared event and two from the owner's make 3.
    EXPECT_EQ(panel.changes, 3);
    // Nothing here listens to this event, and raising it with an argument must pass quietly.
    Bus::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_Voriv, std::string("Leaf_1"));

    // The SDK layer's bus of the same name keeps its own tables.
    ::EventManager::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    EXPECT_EQ(panel.changes, 3);

    // One removal is enough after two registrations, since the second added nothing. The count
    // stays at 3, and registering again brings it to 4.
    Bus::UnregisterEvent<>(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem, {&panel, &BoardListener::Changed});
    Bus::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    EXPECT_EQ(panel.changes, 3);
    Bus::RegisterEvent<>(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem, {&panel, &BoardListener::Changed});
    Bus::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_AddOrRemoveItem);
    EXPECT_EQ(panel.changes, 4);
}

TEST(MiniGameBus, ARaiseOfOtherArgumentsCallsNothingAndAFailingHandlerStopsTheRest) {
    BoardListener first, failing, last;
    failing.fail = true;
    Bus::RegisterEvent<Vec3>(VorivTwoConsts::VorivTwoEvent_GridFull, {&first, &BoardListener::Full});
    // The first registration fixes the event's argument types, so a handler without arguments is
    // refused on an event that carries a Vec3.
    EXPECT_THROW(Bus::RegisterEvent<>(VorivTwoConsts::VorivTwoEvent_GridFull, {&first, &BoardListener::Changed}),
                 Error);
    // A raise whose arguments do not match is no error, in contrast to a registration that does
    // not match; it just reaches no handler.
    Bus::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_GridFull);
    EXPECT_TRUE(first.fullAt.empty());
    Bus::ExecuteEvent(VorivTwoConsts::VorivTwoEvent_GridFull, Vec3{1, 2, 0});
    EXPECT_EQ(first.fullAt.size(), 1u);

    // Handlers run in the order registered, so the failing one stands in the middle: the one
    // before it runs, the one after does not, and the error stays inside ExecuteEvent.
    for (BoardListener* listener : {&first, &failing, &last})
        Bus::RegisterEvent<>("changed", {listener, &BoardListener::Changed});
    EXPECT_NO_THROW(Bus::ExecuteEvent("changed"));
    EXPECT_EQ(first.changes, 1);
    EXPECT_EQ(failing.changes, 1);
    EXPECT_EQ(last.changes, 0);
}

// The mini-game's tables are read in this dialect; each case is a text and what it reads as (compact JSON), or the
// start of the error that it raises without `omitError`.
TEST(MiniGameJson, ReadsTheLenientDialect) {
    struct Case {
        std::string text;
        const char* read;
        // Left null where the text must read the same with and without `omitError`.
        const char* error = nullptr;
    };
    const Case cases[] = {
        {R"({"a":1 "b":2})", R"({"a":1,"b":2})"},
        {"[1,,2,]", "[1,2]"},
        {R"({"a":1,,})", R"({"a":1})"},
        {"{\n# note\n\"a\": // also\n 1, / lone slash\n\"b\":[#x\n2]}", R"({"a":1,"b":[2]})"},
        {R"({"a":null})", R"({"a":null})"},
        {R"({"a":1,"a":2,"b":3})", R"({"a":2,"b":3})"},
        {"[1.5e3, .5, -0, 3.0, 007]", "[1500,0.5,0,3,7]"},
        {"[1] trailing text", "[1]"},
        {"[1] # a last note", "[1]"},
        {R"(["a\qb", "\u00e9\t", "\/\"\\"])", R"(["ab","\u00e9\t","/\"\\"])"},
        {R"("open)", R"("open")"},
        {"\"line\nbreak\"", R"("line\nbreak")"},
        // The end of the text ends what is open: that list is absent, without an error.
        {R"(["open)", "null"},
        {"   ", "null"},
        {"[True]", "null", "Invalid JSON: (1:5) True]"},
        {R"({"a":yes})", R"({"a":null})", "Invalid JSON: (1:8) \"a\":yes}"},
        {R"({"a" 1})", "null", "Invalid JSON: (1:5) \"a\" 1}"},
        {"{\"a\" # no note here\n:1}", "null", "Invalid JSON: (1:5) \"a\" # no note"},
        // Lines count a CR LF once, a lone CR or LF once each; the column counts from the line's break.
        {"{\r\n\"a\" 1}", "null", "Invalid JSON: (2:5) \"a\" 1}"},
        {"[1,\r\n2,\n3 x]", "null", "Invalid JSON: (3:4) 3 x]"},
        // A colon where an element belongs breaks the list, and reading goes on after it.
        {"[1, :, 2]", "null", "Invalid JSON: (1:4) 1, :, 2]"},
        {"[[1:2],3]", "[null,2]", "Invalid JSON: (1:3) [1:2],3]"},
        // Nesting deeper than any table is broken rather than read until the stack runs out.
        {std::string(300, '[') + std::string(300, ']'), "null", "Invalid JSON: "},
        {"", "null", "Invalid JSON: json string is null or empty."},
    };
    for (const Case& c : cases) {
        // With `omitError` a broken part reads as null and the rest goes on. In "[[1:2],3]" the
        // colon breaks the inner list, the outer one goes on with 2 and the next bracket closes
        // it, which gives [null,2] and leaves ",3]" as trailing text.
        EXPECT_EQ(CustomJSON::Serialize(CustomJSON::Deserialize(c.text, true)), c.read) << c.text;
        if (c.error)
            EXPECT_THAT([&] { CustomJSON::Deserialize(c.text); },
                        testing::ThrowsMessage<Error>(testing::StartsWith(c.error)))
                << c.text;
        else
            EXPECT_EQ(CustomJSON::Serialize(CustomJSON::Deserialize(c.text)), c.read) << c.text;
    }
    // Numbers and character codes that do not read fail whatever `omitError` says.
    for (const char* broken : {"1e5", "0x10", "[-]", "[1.2.3]", "99999999999999999999", R"("\u00)", R"("\u00zz")"})
        EXPECT_THROW(CustomJSON::Deserialize(broken, true), Error) << broken;
}

// What the writer gives reads back as the same tree, in both of its modes.
TEST(MiniGameJson, WrittenTablesReadBackTheSame) {
    struct Case {
        const char* text;
        const char* unicode;
        // Null where both modes write the same text, as they do for a table of plain ASCII.
        const char* plain;
    };
    const Case cases[] = {
        {R"({"Sheet":{"1":{"PrefabName":"Leaf_1","Level":1,"Points":2.5,"x":true,"gone":null}}})",
         R"({"Sheet":{"1":{"PrefabName":"Leaf_1","Level":1,"Points":2.5,"x":true,"gone":null}}})", nullptr},
        {R"(["é 日本", "tab\tq\"b\\s/", "\u0001", -12, [], {}])",
         R"(["\u00e9 \u65e5\u672c","tab\tq\"b\\s/","\u0001",-12,[],{}])",
         "[\"é 日本\",\"tab\\tq\\\"b\\\\s/\",\"\x01\",-12,[],{}]"},
        {R"({"emoji":"😀","r":0.000125,"big":9007199254740993})",
         R"({"emoji":"\ud83d\ude00","r":0.000125,"big":9007199254740993})",
         R"({"emoji":"😀","r":0.000125,"big":9007199254740993})"},
    };
    for (const Case& c : cases) {
        const CustomJSONObject tree = CustomJSON::Deserialize(c.text);
        for (const bool toUnicodeString : {true, false}) {
            const std::string written = CustomJSON::Serialize(tree, toUnicodeString);
            EXPECT_EQ(written, toUnicodeString ? c.unicode : (c.plain ? c.plain : c.unicode)) << c.text;
            // Compares trees and not texts, so both the escaped and the plain form must carry the
            // same values.
            EXPECT_EQ(CustomJSON::Deserialize(written).o(), tree.o()) << written;
        }
    }
    // A wrapper made by hand without a payload writes as null.
    EXPECT_EQ(CustomJSON::Serialize(CustomJSONObject()), "null");
}

TEST(MiniGameJson, ValuesConvertAsTheTablesReadThem) {
    const CustomJSONObject row = CustomJSON::Deserialize(R"({"s":"3", "n":3, "r":3.0, "t":true, "gone":null})", true);
    // A string, an integer and a whole real all give "3"; the real loses its ".0".
    for (const char* key : {"s", "n", "r"})
        EXPECT_EQ(row.Get(key).ToString(), "3") << key;
    // Capitalised here, whereas the JSON writer gives lower-case true.
    EXPECT_EQ(row.Get("t").ToString(), "True");
    CustomJSONObject gone;
    // A null entry counts as absent, so TryGet fails and the getters below return their defaults.
    EXPECT_FALSE(row.TryGet("gone", gone));
    EXPECT_EQ(row.GetInt("gone", 5), 5);
    EXPECT_EQ(row.GetString("gone", "x"), "x");

    CustomJSONObject list = CustomJSONObject::CreateList();
    // Setting past the end fills the gap with nulls: index 3 on an empty list makes four elements.
    list.Set(3, CustomJSONObject(Json(1)));
    EXPECT_EQ(list.ToString(), "[null,null,null,1]");
    CustomJSONObject dict = CustomJSONObject::CreateDict();
    dict.Add("n", CustomJSONObject(Json(5)));
    EXPECT_EQ(dict.ToString(), R"({"n":5})");
    EXPECT_EQ(CustomJSON::Serialize(CustomJSONObject(Json("é")), false), "\"é\"");
}

} // namespace
