#include "engine/app/Preferences.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/StoreGate.h"
#include "support/GameFixture.h"

namespace {

// The records that the recorder keeps in `folder` without the other parties' records: that of a call that may write
// to another party and has not returned, which a kill within it leaves for the reader to take from the data folder.
std::vector<Files::Path> RecordsWithoutParties(const Files::Path& folder) {
    std::vector<Files::Path> found;
    for (const Files::Path& file : Files::List(folder, ".json"))
        if (Json::Parse(Files::Read(file).value_or("{}"))["parties"].IsNull())
            found.push_back(file);
    return found;
}

// A write of the key/value store commits within its call, before the record that follows the call: a kill in between
// would leave on disk a value that no record holds, but for a record of the moment on disk before the call. A write
// that the store refuses never returns, as one that a kill cuts short, and leaves that record until a call returns; a
// call that returns leaves only its own record, which holds its value. Each way of writing is tried, refused.
TEST_F(GameTest, AWriteOfTheKeyValueStoreIsRecordedBeforeItsCall) {
    Play("skip-tutorial\n settle\n wait 3");
    const Files::Path folder = session.DataFolder() / "held";
    Play("record-held " + folder.string());
    ASSERT_THAT(RecordsWithoutParties(folder), testing::IsEmpty());

    const Json read = Json::Array({Json::Array({Json("mmGetIntValue"), Json("a"), Json(0)})});
    // Each call lacks an argument that its write needs, or sends a read to be written together.
    const std::vector<std::pair<std::string, std::vector<Json>>> refused = {
        {"mmWriteTogether", {Json(read.Dump())}},
        {"mmSetStringValue", {Json("a")}},
        {"mmSetBoolValue2", {Json("c"), Json("a")}},
        {"mmSetStringValueWithExpiredSeconds", {Json("a"), Json("b")}},
        {"mmRemoveKey", {}},
        {"mmRemoveKey2", {Json("c")}},
    };
    for (const auto& [method, arguments] : refused) {
        EXPECT_ANY_THROW(NativeBridge::Current()->Call(method, arguments)) << method;
        const std::vector<Files::Path> left = RecordsWithoutParties(folder);
        ASSERT_EQ(left.size(), 1u) << "no record of the moment before the refused " << method;
        EXPECT_TRUE(Json::Parse(*Files::Read(left[0]))["files"].Has(ZoSaveLoad::PLAYER)) << "the save set's files";

        NativeBridge::Current()->Call("mmSetStringValue",
                                      {Json("baseinfo_last_sent"), Json("written after " + method)});
        EXPECT_THAT(RecordsWithoutParties(folder), testing::IsEmpty()) << "the call's own record replaces the moment's";
        const std::vector<Files::Path> records = Files::List(folder, ".json");
        ASSERT_FALSE(records.empty());
        EXPECT_TRUE(Text::Contains(*Files::Read(records.back()), "written after " + method));
    }

    // A device's option is on disk once its write returns, with no call after it and before the frame's end: a kill
    // there leaves the moment before the write, until the next record holds the option.
    for (const int hidden : {1, 0}) {
        Preferences::SetInt("Setting_HideWhiteHighLight", hidden);
        const std::vector<Files::Path> left = RecordsWithoutParties(folder);
        ASSERT_EQ(left.size(), 1u) << "no record of the moment before the option was written at " << hidden;
        // A call that returns within a spend, where no record is made, leaves it too.
        std::vector<Files::Path> leftInSpend;
        SaveSet::Together([&] {
            NativeBridge::Current()->Call("mmGetIntValue", {Json("a"), Json(0)});
            leftInSpend = RecordsWithoutParties(folder);
        });
        EXPECT_EQ(leftInSpend, left) << "the moment's record ended by a call within a spend";
        Play("wait 1");
        EXPECT_THAT(RecordsWithoutParties(folder), testing::IsEmpty()) << "the next record replaces the moment's";
        EXPECT_FALSE(Files::Exists(left[0]));
    }
}

// The recorder watches the preferences in the game's place and calls the game's watch in turn with every change: while
// it records, the gate still stops at a held value written or deleted there, at a wipe outside the save set, and,
// after a wipe that it passed, at the next held write.
TEST_F(GameTest, TheGameStillWatchesThePreferencesWhileTheRecorderDoes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Play("skip-tutorial\n settle");
    Play("record-held " + (session.DataFolder() / "held").string());
    const std::string held = "A held value is written outside the save set: Planted_Claimed, in the preferences";
    const std::vector<std::tuple<const char*, std::function<void()>, std::string>> cases{
        {"a write", [] { Preferences::SetInt("Planted_Claimed", 1); }, held},
        {"a deletion", [] { Preferences::DeleteKey("Planted_Claimed"); }, held},
        {"a wipe", [] { Preferences::DeleteAll(); }, "A store is wiped outside the save set: the preferences"},
        {"a write after a wipe that the gate passed",
         [] {
             {
                 const StoreGate::Unwatched wiping("a wipe that the gate passes");
                 Preferences::DeleteAll();
             }
             Preferences::SetInt("Planted_Claimed", 1);
         },
         held},
    };
    for (const auto& [change, make, report] : cases)
        EXPECT_DEATH(
            {
                StoreGate::SetStops(true);
                make();
            },
            report)
            << change;
}

} // namespace
