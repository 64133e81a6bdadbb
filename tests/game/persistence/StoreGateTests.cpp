#include "engine/app/Application.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/services/RatingPrompt.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SaveWatch.h"
#include "game/persistence/service/ZoFileHandler.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/LocalFiles.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/PersistencyService.h"
#include "game/persistence/stores/PlayerPrefsAdapter.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "support/SaveFixture.h"

#include <functional>
#include <map>
#include <vector>

#include <unistd.h>

namespace {

// A test of the gate, which leaves its stopping as the environment set it.
class StoreGateTest : public SaveTest {
protected:
    StoreGateTest() { StoreGate::ForgetLogged(); }
    ~StoreGateTest() override {
        StoreGate::SetStops(m_stopped);
        StoreGate::ForgetLogged();
    }

private:
    bool m_stopped = StoreGate::Stops();
};

PersistencyService& Settings() {
    static PersistencyService settings({MakeShared<PlayerPrefsAdapter>()});
    return settings;
}

// A held value written to each store outside the save set, and the name that its report must give.
struct PlantedWrite {
    const char* store;
    std::function<void()> write;
    const char* named;
};

const std::vector<PlantedWrite>& PlantedWrites() {
    static const std::vector<PlantedWrite> writes{
        {"the key/value store", [] { MMUtils::SetInt("Planted_Gems", 5); }, "Planted_Gems, in the key/value store"},
        {"a collection of the key/value store", [] { MMUtils::SetString2("Planted", "claims", "1"); },
         "Planted/claims, in the key/value store"},
        {"a deletion from the key/value store", [] { MMUtils::DeleteKey("Planted_Day"); },
         "Planted_Day, in the key/value store"},
        {"the preferences", [] { Preferences::SetInt("Planted_Claimed", 1); }, "Planted_Claimed, in the preferences"},
        {"the settings database", [] { Settings().SetInt("Planted_Stamp", 1); },
         "Planted_Stamp, in the settings database"},
        {"the cloud's documents", [] { FirebaseSystem::Instance()->SetFirestoreAsync("planted_copy", "{}"); },
         "planted_copy, in the cloud's documents"},
        {"a file of the data folder",
         [] { ZoFileHandler::Write((Application::DataFolder() / "planted.dat").string(), {}); },
         "planted.dat, in a file of the data folder"},
        {"a file deleted", [] { StoreGate::Files::Delete(Application::DataFolder() / "planted_gone.dat"); },
         "planted_gone.dat, in a file of the data folder"},
        {"a file copied",
         [] {
             ZoFileHandler::Copy(Application::DataFolder() / "planted_from.dat",
                                 Application::DataFolder() / "planted_copy.dat");
         },
         "planted_copy.dat, in a file of the data folder"},
        // A move deletes the file where it was: a held file moved into a folder of the device is still named.
        {"a file moved away",
         [] {
             StoreGate::Files::Move(Application::DataFolder() / "planted_moved.dat",
                                    Application::DataFolder() / "damaged" / "planted_moved.dat");
         },
         "planted_moved.dat, in a file of the data folder"},
        {"the empty file of a reader",
         [] { LocalFileReader((Application::DataFolder() / "planted_read.txt").string()); },
         "planted_read.txt, in a file of the data folder"},
    };
    return writes;
}

} // namespace

TEST(StoreGate, TellsTheKeysOfTheDeviceFromWhatThePlayerHolds) {
    struct Case {
        const char* key;
        bool device;
    };
    const Case cases[] = {
        {"language", true},
        {"userService_UserId", true},
        {"local_notif_toggle", true},
        {"LOCAL_DATA_SAVE_DAMAGED", true},
        {"ACTIVITY_FIRESTORE_DOWNLOAD_activities", true},
        {"OnlyOnceT.first_merge", true},
        {"Rating_AnsweredVersion", true},
        {"has_legendary_showcase_shown", true},
        {"DG_FirstFollowFB", true},
        {"screenshots/screenshot_1280x720.png", true},
        {"TestConfigs/VorivTwo/Garden_Test.json", true},
        // A survey's mark is the camp's, kept in the save set, and so held, as a key that only begins as it does.
        {"Questionnaire_spring", false},
        {"Quest_Board", false},
        // A family is its prefix: a key that merely holds its text elsewhere is held.
        {"x_LOCAL_DATA_", false},
        // One key names that key alone.
        {"languages", false},
        {"FT_Points", false},
        {"Tutor_Step", false},
        {"play_base_premium", false},
        {"billings_purchase_token", false},
        {"", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(StoreGate::DescribesDevice(test.key), test.device) << test.key;
}

TEST(StoreGate, EveryKeyOfTheDeviceGivesItsReasonAndNoneTakesEveryKey) {
    for (const StoreGate::DeviceKey& device : StoreGate::DeviceKeys()) {
        EXPECT_FALSE(std::string_view(device.reason).empty()) << device.key;
        // A family is named by a prefix of its own, never by a bare star.
        EXPECT_NE(device.key[0], '*') << device.key;
        // An order names one key, which a wipe reads and keeps.
        if (device.order)
            EXPECT_FALSE(std::string_view(device.key).ends_with('*')) << device.key;
    }
}

// docs/saving.md's table of the device's keys, between its two marks, is the gate's list row by row; with
// TUMLINS_WRITE_DOCS=1 the test writes it there.
TEST(StoreGate, TheDocsListTheKeysOfTheDeviceThatTheGateKnows) {
    std::string table = "| key | why it describes the device |\n|---|---|\n";
    for (const StoreGate::DeviceKey& device : StoreGate::DeviceKeys())
        table +=
            Concat("| `", device.key, "` | ", device.reason,
                   device.order ? "; an order, deleted only with the save that holds what it ordered" : "", " |\n");
    const std::filesystem::path page = std::filesystem::path(TUMLINS_DOCS) / "saving.md";
    std::string text = Files::Read(page).value_or("");
    constexpr std::string_view kBegin = "made from `StoreGate`'s list by the test that compares the two. -->\n";
    constexpr std::string_view kEnd = "<!-- The end of the keys of the device. -->";
    const size_t begin = text.find(kBegin);
    size_t end = text.find(kEnd);
    ASSERT_NE(begin, std::string::npos) << page;
    ASSERT_NE(end, std::string::npos) << page;
    ASSERT_LT(begin, end);
    const size_t first = begin + kBegin.size();
    if (const char* write = std::getenv("TUMLINS_WRITE_DOCS"); write && std::string_view(write) == "1") {
        text.replace(first, end - first, table);
        end = first + table.size();
        ASSERT_TRUE(Files::WriteAtomic(page, text));
    }
    EXPECT_EQ(text.substr(first, end - first), table) << "TUMLINS_WRITE_DOCS=1 writes the gate's list into " << page;
}

// What the player's answers to the rating dialog leave on the device passes the gate.
TEST_F(StoreGateTest, TheRatingDialogsAnswersPass) {
    StoreGate::SetStops(true);
    RatingPrompt::Decline();
    EXPECT_FALSE(RatingPrompt::ShouldPrompt());
    RatingPrompt::Reset();
    EXPECT_TRUE(RatingPrompt::ShouldPrompt());
}

TEST_F(StoreGateTest, AHeldWriteToAnyStoreStopsWithItsKeysName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const PlantedWrite& planted : PlantedWrites()) {
        EXPECT_DEATH(
            {
                StoreGate::SetStops(true);
                planted.write();
            },
            std::string("A held value is written outside the save set: ") + planted.named)
            << planted.store;
    }
}

// Every test, under ctest or run by hand, stops at a held write and at a change that no save asked for, as the test
// main sets both where the environment does not; only the environment's own 0 (or the watch's log) says otherwise.
TEST_F(StoreGateTest, EveryTestStopsAtAHeldWriteAndAtAChangeThatNoSaveAskedFor) {
    const auto switched = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    if (switched("TUMLINS_CHECK_HELD_WRITES") != "0") {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(MMUtils::SetInt("Planted_Gems", 5),
                     "A held value is written outside the save set: Planted_Gems, in the key/value store");
    }
    const std::string saves = switched("TUMLINS_CHECK_SAVES");
    EXPECT_EQ(SaveWatch::IsOn(), saves != "0") << saves;
    EXPECT_EQ(SaveWatch::Stops(), saves != "0" && saves != "log") << saves;
}

TEST_F(StoreGateTest, WithoutTheCheckAHeldWriteIsLoggedOnceAndMade) {
    StoreGate::SetStops(false);
    for (const PlantedWrite& planted : PlantedWrites()) {
        planted.write();
        planted.write();
    }
    std::vector<std::string> expected;
    for (const PlantedWrite& planted : PlantedWrites()) {
        const std::string named = planted.named;
        const size_t comma = named.find(", in ");
        expected.push_back(named.substr(comma + 5) + " " + named.substr(0, comma));
    }
    EXPECT_EQ(StoreGate::Logged(), expected);
    // A player's build reports each in its error log.
    for (const PlantedWrite& planted : PlantedWrites())
        EXPECT_THAT(errors, testing::HasSubstr(planted.named)) << planted.store;
    EXPECT_EQ(MMUtils::GetInt("Planted_Gems"), 5);
    EXPECT_EQ(Preferences::GetInt("Planted_Claimed"), 1);
}

TEST_F(StoreGateTest, TheDevicesKeysAndTheSetsOwnWritesPass) {
    StoreGate::SetStops(true);
    MMUtils::SetString("language", "de");
    Preferences::SetInt("local_notif_toggle", 1);
    {
        const StoreGate::BySet bySet("the balance mirror");
        MMUtils::SetInt("play_base_premium", 10);
    }
    // A picture fetched into its host's folder.
    EXPECT_TRUE(StoreGate::Files::WriteFetched(Application::DataFolder() / "pictures.example.invalid" / "banner.svg",
                                               "<svg/>"));
    EXPECT_TRUE(
        StoreGate::Files::WriteFetched(Application::DataFolder() / "RemoteAsset" / "127.0.0.1:8080" / "a.png", "png"));
    EXPECT_TRUE(StoreGate::Logged().empty());
    EXPECT_EQ(MMUtils::GetInt("play_base_premium"), 10);
    // Once the set's write is over, the same key is held again.
    StoreGate::SetStops(false);
    MMUtils::SetInt("play_base_premium", 11);
    // A file that is no host's folder is the game's own, whatever the path that asks for the fetched file's pass.
    EXPECT_TRUE(StoreGate::Files::WriteFetched(Application::DataFolder() / "Level_Home.txt", "text"));
    EXPECT_EQ(StoreGate::Logged(), (std::vector<std::string>{"the key/value store play_base_premium",
                                                             "a file of the data folder Level_Home.txt"}));
}

// An order that another party left on the device (the backend's reset of the tower's levels) goes only with the save
// that holds what it ordered: deleted anywhere else it stops the program, and with the save it goes once that save is
// on disk, unless the order came again in between. A second order that comes before the first is carried out is joined
// to it, and an order is written no other way.
TEST_F(StoreGateTest, AnOrderIsDeletedOnlyWithTheSaveThatHoldsWhatItOrdered) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kOrder = "resetData_tower2";
    const auto order = [](const char* levels) {
        StoreGate::WriteOrder(kOrder, levels, &TumlinsTowerSystem::JoinResets);
    };
    EXPECT_TRUE(StoreGate::IsOrder(kOrder));
    EXPECT_FALSE(StoreGate::IsOrder("language"));
    order("[1]");
    EXPECT_DEATH(
        {
            StoreGate::SetStops(true);
            MMUtils::DeleteKey(kOrder);
        },
        "An order is deleted before the save that holds what it ordered: resetData_tower2, in the key/value store");
    // The engine's preferences hold the key/value store on a desktop: a deletion made there directly stops too.
    EXPECT_DEATH(
        {
            StoreGate::SetStops(true);
            Preferences::DeleteKey(kOrder);
        },
        "An order is deleted before the save that holds what it ordered: resetData_tower2, in the preferences");
    // A write beside the gate's join would replace the order that waits.
    EXPECT_DEATH(
        {
            StoreGate::SetStops(true);
            MMUtils::SetString(kOrder, "[2]");
        },
        "An order is written beside the gate, where it may replace one that waits: resetData_tower2, in the key/value "
        "store");
    // No scope of the gate lets an order past its one way: the set's own writes, a test's and a write passed already
    // stop at an order's key as any other does.
    const std::vector<std::pair<const char*, std::function<void(const std::function<void()>&)>>> scopes = {
        {"BySet",
         [](const auto& change) {
             const StoreGate::BySet scope("a write of the set");
             change();
         }},
        {"Unwatched",
         [](const auto& change) {
             const StoreGate::Unwatched scope("a test's write");
             change();
         }},
        {"Passed",
         [](const auto& change) {
             const StoreGate::Passed scope;
             change();
         }},
    };
    for (const auto& [name, within] : scopes) {
        SCOPED_TRACE(name);
        EXPECT_DEATH(
            {
                StoreGate::SetStops(true);
                within([] { MMUtils::SetString(kOrder, "[2]"); });
            },
            "An order is written beside the gate");
        EXPECT_DEATH(
            {
                StoreGate::SetStops(true);
                within([] { MMUtils::DeleteKey(kOrder); });
            },
            "An order is deleted before the save that holds what it ordered");
    }

    const auto saved = [] {
        for (const SaveSet::SaveBegun& begun : SaveSet::TakeAfterNextSave())
            if (const Action<> step = begun())
                step();
    };
    StoreGate::SetStops(true);
    StoreGate::DeleteOrderWithSave(kOrder, "[1]");
    EXPECT_TRUE(SaveSet::IsRequested());
    EXPECT_EQ(MMUtils::GetString(kOrder), "[1]");
    saved();
    EXPECT_FALSE(MMUtils::HasKey(kOrder));

    // Orders that wait are joined; one carried out is replaced, and the new one stays past the save of the first.
    order("[1]");
    order("[3,1]");
    EXPECT_EQ(MMUtils::GetString(kOrder), "[1,3]");
    StoreGate::DeleteOrderWithSave(kOrder, "[1,3]");
    order("[2]");
    EXPECT_EQ(MMUtils::GetString(kOrder), "[2]");
    order("all");
    EXPECT_EQ(MMUtils::GetString(kOrder), "all");
    order("[4]");
    EXPECT_EQ(MMUtils::GetString(kOrder), "all");
    saved();
    EXPECT_EQ(MMUtils::GetString(kOrder), "all");
    // An order that comes again as it was, once the one before it is carried out, is a new one and stays too.
    StoreGate::DeleteOrderWithSave(kOrder, "all");
    order("all");
    saved();
    EXPECT_EQ(MMUtils::GetString(kOrder), "all");
}

// Every change of a file names its path to the gate, and one outside the data folder is refused: nothing is made there
// and the log tells which.
TEST_F(StoreGateTest, AFileOutsideTheDataFolderIsRefused) {
    StoreGate::SetStops(true);
    const std::filesystem::path elsewhere = Application::DataFolder().parent_path() / "elsewhere";
    const std::filesystem::path inside = Application::DataFolder() / "damaged" / "kept.row";
    ASSERT_TRUE(StoreGate::Files::Write(inside, "row"));
    // A link inside the data folder that leads out of it, and one that leads to a folder within it.
    const std::filesystem::path linkedOut = Application::DataFolder().parent_path() / "linked";
    std::filesystem::create_directories(linkedOut);
    Files::WriteAtomic(linkedOut / "kept.row", "row");
    std::filesystem::create_directory_symlink(linkedOut, Application::DataFolder() / "out");
    std::filesystem::create_directory_symlink(Application::DataFolder() / "damaged",
                                              Application::DataFolder() / "alias");
    // A link to a file outside that is not there yet: a write that follows it makes that file.
    std::filesystem::create_symlink(linkedOut / "l.txt", Application::DataFolder() / "dangling");
    struct Case {
        const char* what;
        std::function<bool()> change;
    };
    const Case cases[] = {
        {"a write", [&] { return StoreGate::Files::Write(elsewhere / "a.txt", "x"); }},
        {"a write that leads out",
         [&] { return StoreGate::Files::Write(Application::DataFolder() / ".." / "b.txt", "x"); }},
        {"an addition", [&] { return StoreGate::Files::Append(elsewhere / "c.txt", "x"); }},
        {"a folder", [&] { return StoreGate::Files::CreateFolder(elsewhere / "d"); }},
        {"a move out", [&] { return StoreGate::Files::Move(inside, elsewhere / "e.row"); }},
        {"a move in",
         [&] { return StoreGate::Files::Move(elsewhere / "i.row", Application::DataFolder() / "damaged" / "i.row"); }},
        {"a copy out", [&] { return StoreGate::Files::Copy(inside, elsewhere / "f.row"); }},
        {"a copy in",
         [&] { return StoreGate::Files::Copy(elsewhere / "g.row", Application::DataFolder() / "damaged" / "g.row"); }},
        {"a deletion", [&] { return StoreGate::Files::Delete(elsewhere); }},
        {"a write through a link that leads out",
         [&] { return StoreGate::Files::Write(Application::DataFolder() / "out" / "j.txt", "x"); }},
        {"a deletion through a link that leads out",
         [&] { return StoreGate::Files::Delete(Application::DataFolder() / "out" / "kept.row"); }},
        {"a move out through a link",
         [&] { return StoreGate::Files::Move(inside, Application::DataFolder() / "out" / "k.row"); }},
        // A folder that is not there yet, and back up out of it into the link: the write makes the folder first.
        {"a write through a missing folder and a link",
         [&] { return StoreGate::Files::Write(Application::DataFolder() / "missing" / ".." / "out" / "m.txt", "x"); }},
        {"a folder through a missing folder and a link",
         [&] { return StoreGate::Files::CreateFolder(Application::DataFolder() / "missing" / ".." / "out" / "n"); }},
        {"an addition through a link to a file not there",
         [&] { return StoreGate::Files::Append(Application::DataFolder() / "dangling", "x"); }},
        {"a copy through a link to a file not there",
         [&] { return StoreGate::Files::Copy(inside, Application::DataFolder() / "dangling"); }},
        {"the empty file of a reader",
         [&] {
             LocalFileReader reader((elsewhere / "h.txt").string());
             return Files::Exists(elsewhere / "h.txt");
         }},
    };
    for (const Case& test : cases) {
        errors.clear();
        EXPECT_FALSE(test.change()) << test.what;
        EXPECT_THAT(errors, testing::HasSubstr("A file outside the data folder is refused")) << test.what;
    }
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    EXPECT_TRUE(Files::Exists(inside));
    EXPECT_TRUE(Files::Exists(linkedOut / "kept.row"));
    for (const char* made : {"j.txt", "m.txt", "n", "l.txt"})
        EXPECT_FALSE(std::filesystem::exists(linkedOut / made)) << made;
    // No link is followed, also one that stays within the data folder.
    errors.clear();
    EXPECT_FALSE(StoreGate::Files::Write(Application::DataFolder() / "alias" / "via.row", "row"));
    EXPECT_THAT(errors, testing::HasSubstr("which leads through a link"));
    EXPECT_FALSE(std::filesystem::exists(Application::DataFolder() / "damaged" / "via.row"));
    // A move within the data folder names both files.
    StoreGate::SetStops(false);
    EXPECT_TRUE(StoreGate::Files::Move(inside, Application::DataFolder() / "planted_moved.row"));
    EXPECT_EQ(StoreGate::Logged(), std::vector<std::string>{"a file of the data folder planted_moved.row"});
}

// What a folder holds, each file with its bytes, and each folder inside it.
std::map<std::string, std::string> Holdings(const std::filesystem::path& folder) {
    std::map<std::string, std::string> held;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        held[entry.path().lexically_relative(folder).string()] =
            entry.is_directory() ? "a folder" : Files::Read(entry.path()).value_or("unread");
    return held;
}

// A folder of the data folder swapped for a link to a folder outside it, after the gate has checked a path through it
// and before it acts: the act reaches nothing outside, and a folder that was empty at the check and holds a file at the
// act keeps it.
TEST_F(StoreGateTest, AFolderSwappedForALinkAfterTheCheckLeadsNowhereOutside) {
    StoreGate::SetStops(false);
    const std::filesystem::path data = Application::DataFolder();
    const std::filesystem::path outside = data.parent_path() / "swapped_in";
    const std::filesystem::path swapped = data / "swapped";
    const auto layDown = [](const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(Files::WriteAtomic(folder / "kept.row", "kept"));
        ASSERT_TRUE(Files::WriteAtomic(folder / "inner" / "held.row", "held"));
        ASSERT_TRUE(Files::CreateFolder(folder / "empty"));
    };
    struct Case {
        const char* what;
        std::function<bool()> act;
    };
    const Case cases[] = {
        {"a write", [&] { return StoreGate::Files::Write(swapped / "new.row", "x"); }},
        {"a write over a file", [&] { return StoreGate::Files::Write(swapped / "kept.row", "x"); }},
        {"a write in a new folder", [&] { return StoreGate::Files::Write(swapped / "new" / "new.row", "x"); }},
        {"an addition", [&] { return StoreGate::Files::Append(swapped / "kept.row", "x"); }},
        {"a folder", [&] { return StoreGate::Files::CreateFolder(swapped / "made"); }},
        {"a deletion", [&] { return StoreGate::Files::Delete(swapped / "kept.row"); }},
        {"a deletion of a fetched file", [&] { return StoreGate::Files::DeleteFetched(swapped / "kept.row"); }},
        {"a folder's deletion", [&] { return StoreGate::Files::Delete(swapped / "inner"); }},
        {"an empty folder's deletion", [&] { return StoreGate::Files::DeleteEmpty(swapped / "empty"); }},
        {"a move out", [&] { return StoreGate::Files::Move(data / "mine.row", swapped / "moved.row"); }},
        {"a move in", [&] { return StoreGate::Files::Move(swapped / "kept.row", data / "taken.row"); }},
        {"a copy out", [&] { return StoreGate::Files::Copy(data / "mine.row", swapped / "copied.row"); }},
        {"a copy over a file outside", [&] { return StoreGate::Files::Copy(data / "mine.row", swapped / "kept.row"); }},
        {"a copy in", [&] { return StoreGate::Files::Copy(swapped / "kept.row", data / "taken.row"); }},
    };
    for (const Case& test : cases) {
        layDown(outside);
        layDown(swapped);
        ASSERT_TRUE(Files::WriteAtomic(data / "mine.row", "mine"));
        const std::map<std::string, std::string> before = Holdings(outside);
        StoreGate::Files::SetBetweenCheckAndAct([&](const std::filesystem::path&) {
            std::filesystem::remove_all(swapped);
            std::filesystem::create_directory_symlink(outside, swapped);
        });
        EXPECT_FALSE(test.act()) << test.what;
        StoreGate::Files::SetBetweenCheckAndAct({});
        EXPECT_EQ(Holdings(outside), before) << test.what;
        EXPECT_FALSE(std::filesystem::exists(data / "taken.row")) << test.what;
        EXPECT_EQ(Files::Read(data / "mine.row"), "mine") << test.what;
        std::filesystem::remove(swapped);
    }
    // A folder deleted only while it holds nothing keeps a file that came into it after the check.
    ASSERT_TRUE(Files::CreateFolder(data / "emptied"));
    StoreGate::Files::SetBetweenCheckAndAct(
        [&](const std::filesystem::path&) { Files::WriteAtomic(data / "emptied" / "late.row", "late"); });
    EXPECT_FALSE(ZoFileHandler::DeleteFolder((data / "emptied").string(), false));
    StoreGate::Files::SetBetweenCheckAndAct({});
    EXPECT_EQ(Files::Read(data / "emptied" / "late.row"), "late");
    EXPECT_TRUE(ZoFileHandler::DeleteFolder((data / "emptied").string(), true));
    EXPECT_FALSE(std::filesystem::exists(data / "emptied"));
}

// A file of the data folder that has a second name, outside it (a hard link), is the outside file itself: the gate
// writes through it, moves it and copies from it not at all, and logs the refusal; the outside file stays as it was.
// Its name alone may be deleted.
TEST_F(StoreGateTest, AFileWithANameOutsideIsNotWrittenThrough) {
    StoreGate::SetStops(false);
    const std::filesystem::path data = Application::DataFolder();
    const std::filesystem::path outside = data.parent_path() / "hard_linked.row";
    const std::filesystem::path linked = data / "saves" / "linked.row";
    struct Case {
        const char* what;
        std::function<bool()> act;
    };
    const Case cases[] = {
        {"an addition", [&] { return StoreGate::Files::Append(linked, "x"); }},
        {"a write", [&] { return StoreGate::Files::Write(linked, "x"); }},
        {"a copy onto it", [&] { return StoreGate::Files::Copy(data / "mine.row", linked); }},
        {"a copy from it", [&] { return StoreGate::Files::Copy(linked, data / "taken.row"); }},
        {"a move", [&] { return StoreGate::Files::Move(linked, data / "taken.row"); }},
        {"its store opened", [&] { return StoreGate::Files::ForDatabase(linked).has_value(); }},
    };
    for (const Case& test : cases) {
        std::filesystem::remove(outside);
        std::filesystem::remove(linked);
        ASSERT_TRUE(Files::WriteAtomic(outside, "outside"));
        ASSERT_TRUE(Files::WriteAtomic(data / "mine.row", "mine"));
        std::filesystem::create_directories(linked.parent_path());
        std::filesystem::create_hard_link(outside, linked);
        errors.clear();
        EXPECT_FALSE(test.act()) << test.what;
        EXPECT_THAT(errors, testing::HasSubstr("which is a hard link")) << test.what;
        EXPECT_EQ(Files::Read(outside), "outside") << test.what;
        EXPECT_EQ(std::filesystem::hard_link_count(outside), 2u) << test.what;
        EXPECT_FALSE(std::filesystem::exists(data / "taken.row")) << test.what;
    }
    EXPECT_TRUE(StoreGate::Files::Delete(linked));
    EXPECT_FALSE(std::filesystem::exists(linked));
    EXPECT_EQ(Files::Read(outside), "outside");
    // A write is made under a name of its own beside the file (the file's name, ".new" and the process) and put in its
    // place: a second name of the outside file laid down at that name is not written through either, and a draft that
    // an earlier write left is made new.
    const std::filesystem::path draft = linked.string() + ".new" + std::to_string(getpid());
    std::filesystem::create_hard_link(outside, draft);
    EXPECT_FALSE(StoreGate::Files::Write(linked, "mine"));
    EXPECT_EQ(Files::Read(outside), "outside");
    std::filesystem::remove(draft);
    ASSERT_TRUE(Files::WriteAtomic(draft, "a longer draft left by an earlier write"));
    EXPECT_TRUE(StoreGate::Files::Write(linked, "mine"));
    EXPECT_EQ(Files::Read(linked), "mine");
    std::filesystem::remove(draft);
    std::filesystem::remove(outside);
}

// SQLite writes a store's file itself, by the path that the gate gives it: a link swapped in at the file's name after
// the gate's check, leading out of the data folder, is not opened, and the file where it leads stays as it was.
TEST_F(StoreGateTest, AStoresFileSwappedForALinkOutIsNotOpened) {
    const std::filesystem::path data = Application::DataFolder();
    const std::filesystem::path outside = data.parent_path() / "stolen.db";
    SqliteTable table("storage", "file", SqliteFieldType::String);
    table.AddField("data", SqliteFieldType::String);
    // A sound store of another table, which a store that opened it would add its own table to.
    SqliteDatabase({"made", {SqliteTable("other", "id", SqliteFieldType::String)}});
    std::filesystem::rename(data / "made.db", outside);
    const std::optional<std::string> before = Files::Read(outside);
    StoreGate::Files::SetBetweenCheckAndAct([&](const std::filesystem::path& path) {
        if (path.filename() != "linked.db")
            return;
        std::filesystem::remove(data / "linked.db");
        std::filesystem::create_symlink(outside, data / "linked.db");
    });
    EXPECT_THROW(SqliteDatabase({"linked", {table}}), std::exception);
    StoreGate::Files::SetBetweenCheckAndAct({});
    EXPECT_TRUE(Files::Read(outside) == before);
    // A store whose file is its own opens as ever.
    SqliteDatabase own({"own", {table}});
    EXPECT_TRUE(own.QueryTable({"storage"}).has_value());
}

// What the gate's acts may not change stays: a move keeps the file that stands at its target, a copy onto the file
// itself keeps its bytes, a link at the name that a write drafts beside its file is not followed, and a database is
// given no path to a link.
TEST_F(StoreGateTest, TheGatesActsKeepWhatTheyMayNotChange) {
    StoreGate::SetStops(false);
    const std::filesystem::path data = Application::DataFolder();
    const std::filesystem::path outside = data.parent_path() / "kept_outside.row";
    ASSERT_TRUE(Files::WriteAtomic(outside, "outside"));
    ASSERT_TRUE(Files::WriteAtomic(data / "a.row", "a"));
    ASSERT_TRUE(Files::WriteAtomic(data / "b.row", "b"));
    EXPECT_FALSE(StoreGate::Files::Move(data / "a.row", data / "b.row"));
    EXPECT_EQ(Files::Read(data / "a.row"), "a");
    EXPECT_EQ(Files::Read(data / "b.row"), "b");
    StoreGate::Files::Copy(data / "a.row", data / "a.row");
    EXPECT_EQ(Files::Read(data / "a.row"), "a");
    std::filesystem::create_symlink(outside, data / Concat("c.row.new", std::to_string(::getpid())));
    EXPECT_FALSE(StoreGate::Files::Write(data / "c.row", "c"));
    EXPECT_FALSE(std::filesystem::is_symlink(data / "c.row"));
    std::filesystem::create_symlink(outside, data / "linked.db");
    EXPECT_FALSE(StoreGate::Files::ForDatabase(data / "linked.db"));
    EXPECT_EQ(Files::Read(outside), "outside");
}

// A wipe of a whole store is the set's own or a test's; any other stops with the store's name.
TEST_F(StoreGateTest, AWipeOfAStoreOutsideTheSetStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, std::function<void()>> wipes[] = {
        {"the key/value store", [] { Oxa::SaveData::SaveUtils::DeleteAll(); }},
        {"the settings database", [] { Settings().DeleteAll(); }},
        {"the preferences", [] { PlayerPrefsAdapter().DeleteAll(); }},
        {"the preferences", [] { Preferences::DeleteAll(); }},
    };
    for (const auto& [store, wipe] : wipes) {
        EXPECT_DEATH(
            {
                StoreGate::SetStops(true);
                wipe();
            },
            std::string("A store is wiped outside the save set: ") + store);
        const StoreGate::BySet bySet("the player's deletion of the game from this device");
        StoreGate::SetStops(true);
        wipe();
    }
}

// A wipe keeps the orders that another party left for the game to carry out, whatever store it wipes and whichever
// scope makes it; the player's deletion of the game takes them with the rest.
TEST_F(StoreGateTest, AWipeKeepsTheOrdersUnlessThePlayerDeletesTheGame) {
    StoreGate::SetStops(true);
    const auto layDown = [] {
        StoreGate::WriteOrder("resetData_tower2", "[3]", &TumlinsTowerSystem::JoinResets);
        StoreGate::WriteOrder("invite_with_link_last_json", R"({"inviter":"p7"})",
                              [](const std::string&, const std::string& next) { return next; });
        const StoreGate::Unwatched held("a held value that a wipe takes");
        MMUtils::SetInt("Planted_Gems", 5);
        Preferences::SetInt("Planted_Claimed", 1);
    };
    // Each wipe, and whether the held value of its store is there still.
    struct Wipe {
        const char* store;
        std::function<void()> wipe;
        std::function<bool()> holds;
    };
    const auto keyValue = [] { return MMUtils::HasKey("Planted_Gems"); };
    const auto preferences = [] { return Preferences::HasKey("Planted_Claimed"); };
    const Wipe wipes[] = {
        {"the key/value store", [] { Oxa::SaveData::SaveUtils::DeleteAll(); }, keyValue},
        {"the settings database", [] { Settings().DeleteAll(); }, preferences},
        {"the preferences", [] { PlayerPrefsAdapter().DeleteAll(); }, preferences},
        {"the engine's preferences", [] { Preferences::DeleteAll(); }, preferences},
    };
    for (const Wipe& wipe : wipes) {
        for (const bool bySet : {true, false}) {
            SCOPED_TRACE(Concat(wipe.store, bySet ? ", by the set" : ", by a test"));
            layDown();
            if (bySet) {
                const StoreGate::BySet restore("a restore of the saves");
                wipe.wipe();
            } else {
                const StoreGate::Unwatched test("a device's stores emptied");
                wipe.wipe();
            }
            EXPECT_FALSE(wipe.holds());
            EXPECT_EQ(MMUtils::GetString("resetData_tower2"), "[3]");
            EXPECT_EQ(MMUtils::GetString("invite_with_link_last_json"), R"({"inviter":"p7"})");
        }
    }
    EXPECT_TRUE(StoreGate::Logged().empty());
    layDown();
    {
        const StoreGate::PlayersDeletion deletion;
        Oxa::SaveData::SaveUtils::DeleteAll();
        Preferences::DeleteAll();
    }
    EXPECT_FALSE(MMUtils::HasKey("resetData_tower2"));
    EXPECT_FALSE(MMUtils::HasKey("invite_with_link_last_json"));
    EXPECT_FALSE(MMUtils::HasKey("Planted_Gems"));
    EXPECT_FALSE(Preferences::HasKey("Planted_Claimed"));
}
