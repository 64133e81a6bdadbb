/*
 * These tests write a value through one of the key-value layers and read it back through the same
 * layer or the one beneath it. They cover moves from the preferences into the store, the export of
 * the player's keys, typed settings, encrypted lines, JSON values and the balance mirror. The last
 * test checks which typed write a generic one picks. Within a test the layers share their stored
 * state, so the order of the writes is part of what is checked.
 */
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/LocalFiles.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/PersistencyService.h"
#include "game/persistence/stores/PlayerKeys.h"
#include "game/persistence/stores/PlayerPrefsAdapter.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/stores/ZoJson.h"
#include "support/SaveFixture.h"

// Held as a member so that it spans the whole test body: it is created after SaveTest's
// constructor has run and released before SaveTest is torn down.
class KeyValues : public SaveTest {
    const StoreGate::Unwatched m_unwatched{"the stores' own tests, with keys of no feature"};
};

TEST_F(KeyValues, APreferenceMovesIntoTheStoreOnlyWhenAskedAndOnlyOnce) {
    // Kept as text because the number is beyond the range of a 32-bit int; the move has to turn it
    // into a long.
    Preferences::SetString("long", "123456789012");
    Preferences::SetInt("both", 1);
    MMUtils::SetInt("both", 2);
    // Without the third argument a read doesn't look into the preferences and gives the default.
    // With true the value moves over, and its preference is deleted.
    EXPECT_EQ(MMUtils::GetLong("long", -1), -1);
    EXPECT_EQ(MMUtils::GetLong("long", -1, true), 123456789012);
    EXPECT_FALSE(Preferences::HasKey("long"));
    // The store already has this key, so its 2 wins over the preference's 1, and the preference is
    // left where it was.
    EXPECT_EQ(MMUtils::GetInt("both", 0, true), 2);
    EXPECT_TRUE(Preferences::HasKey("both"));
}

TEST_F(KeyValues, ThePlayersKeysTravelAndTheDevicesStay) {
    MMUtils::SetLong("cloud", int64_t{1} << 60);
    MMUtils::SetBool("flag", true);
    MMUtils::SetString("net_config_t1", "old tag");
    // Goes through text and back, as a document that travels would, so 2^60 has to survive being
    // printed and parsed.
    const Json exported = Json::Parse(PlayerKeys::Export().Dump());

    MMUtils::SetInt("local only", 1);
    MMUtils::SetLong("cloud", 0);
    MMUtils::SetString("net_config_t1", "new tag");
    // Replace is no merge: "local only", which the export lacks, is removed, and the 0 gives way
    // to 2^60. The net_config_t1 key belongs to the device, so its newer value stays although the
    // old one was set before the export.
    PlayerKeys::Replace(exported);
    EXPECT_EQ(MMUtils::GetLong("cloud"), int64_t{1} << 60);
    EXPECT_TRUE(MMUtils::GetBool("flag"));
    EXPECT_FALSE(MMUtils::HasKey("local only"));
    EXPECT_EQ(MMUtils::GetString("net_config_t1"), "new tag");
}

TEST_F(KeyValues, SettingsKeepTheirTypesAcrossARestart) {
    // Each call builds a new service over the same preferences, so the second one knows only what
    // the first wrote there.
    const auto start = [] {
        auto settings =
            MakeShared<PersistencyService>(std::vector<Shared<IDataStoreAdapter>>{MakeShared<PlayerPrefsAdapter>()});
        settings->Awake();
        return settings;
    };
    const auto before = start();
    before->SetLong("long", int64_t{1} << 40);
    before->SetString("text", "a");
    before->SetBool("flag", true);
    before->SetInt("gone", 1);
    before->Remove("gone");
    // The key list of the string kind, joined by "||". The long is in it, so longs are kept as
    // strings, while the flag is not.
    EXPECT_EQ(Preferences::GetString("database_string_Keys"), "long||text");

    const auto after = start();
    EXPECT_EQ(after->GetLong("long"), int64_t{1} << 40);
    EXPECT_TRUE(after->GetBool("flag"));
    // A key is looked up under its kind: the flag exists as a bool, so asking for an int gives the
    // default.
    EXPECT_EQ(after->GetInt("flag", -1), -1);
    EXPECT_FALSE(after->HasKey("gone"));
}

TEST_F(KeyValues, EncryptedLinesAreReadBack) {
    const std::string path = Application::DataFolder() / "lines";
    const std::string key = "000102030405060708090a0b0c0d0e0f";
    const std::string iv(16, 'i');
    // The writer is a temporary, destroyed at the end of this statement, before the file is read.
    EncryptedLocalWriter(path, key, iv).WriteLine("sixteen letters!");
    // The text is exactly 16 bytes, a full cipher block, so padding adds another whole block: 16 +
    // 16 = 32.
    EXPECT_EQ(Base64::Decode(*Files::Read(path))->size(), 32u);
    EncryptedLocalReader reader(path, key, iv);
    EXPECT_EQ(reader.ReadLine(), "sixteen letters!");
    // The end of the file is told apart from an empty line by giving no value at all.
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST_F(KeyValues, AValueKeptAsJsonComesBackAndBadTextGivesNullWithOneError) {
    // A key that was never set and a broken text both give null; the error text is what tells them
    // apart, so it must still be empty here.
    EXPECT_TRUE(ZoPersistance::GetObject("never set").IsNull());
    EXPECT_FALSE(ZoPersistance::Has("never set"));
    EXPECT_EQ(errors, "");

    const Json timers = Json::Parse(R"({"alarm":[1,2.5],"name":"é"})");
    ZoPersistance::SetObject("timers", timers);
    // Compared as raw text: the order of the keys, the number forms and the unescaped é are stored
    // as they were given.
    EXPECT_EQ(Preferences::GetString("timers"), R"({"alarm":[1,2.5],"name":"é"})");
    EXPECT_EQ(ZoPersistance::GetObject("timers"), timers);

    Preferences::SetString("timers", R"({"alarm":[1,)");
    EXPECT_TRUE(ZoPersistance::GetObject("timers").IsNull());
    EXPECT_THAT(errors, testing::StartsWith("Exception while deserialing data: "));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    ZoPersistance::Delete("timers");
    EXPECT_FALSE(ZoPersistance::Has("timers"));
}

// The mirror is written once its save of the set is on disk. A kill may stop that write after any of its steps; the
// next start then has the new save's balances, from the save or from the whole new mirror, never the old mirror's.
TEST_F(KeyValues, ABalanceMirrorCutOffAtAnyStepNeverBringsBackTheOldBalances) {
    const MMHelper::BalanceMirror older{10, 20, 30, 40};
    const MMHelper::BalanceMirror newer{11, 21, 31, 41};
    // Runs from no step done to all of them done, both included. The steps built here serve only
    // for their count, so their stamp of 1 doesn't matter.
    for (size_t done = 0; done <= MMHelper::BalanceMirrorSteps(newer, 1).size(); ++done) {
        // With a current stamp of 5, the old mirror is written whole under 5 and the new one's
        // steps carry 6. After the first few steps the mirror may be a mix of both.
        const int64_t next = CampKeys::Stamp() + 1;
        const std::vector<Action<>> steps = MMHelper::BalanceMirrorSteps(newer, next);
        MMHelper::WriteBalanceMirror(older, next - 1);
        for (size_t i = 0; i < done; ++i)
            steps[i]();
        // Moves the camp's stamp on as the finished save would, so the old mirror's stamp now lies
        // behind it.
        CampKeys::NextStamp();
        const auto saved = MakeShared<SaveData_PlayerData>();
        // The save holds the new balances too, so a 10, 20, 30 or 40 after the check could only
        // come from the old mirror.
        std::tie(saved->m_emblems, saved->m_stone, saved->m_premium, saved->m_energy) = std::tuple(11, 21, 31, 41);
        MMHelper::VerifiyInitFromData(saved);
        const std::array taken{saved->m_emblems, saved->m_stone, saved->m_premium, saved->m_energy};
        EXPECT_EQ(taken, (std::array{11, 21, 31, 41})) << "steps done: " << done;
    }
}

namespace {

// A view that notes which of its typed writes the generic write took.
class NotingView : public Oxa::SaveData::SaveDB {
public:
    NotingView() : SaveDB("noted") {}

    void SetInt(const std::string& key, int value) override {
        // The qualified call goes straight to the base class; a plain SetInt would come back to
        // this override without end. The other overrides do the same.
        Note("int", [&] { SaveDB::SetInt(key, value); });
    }
    void SetLong(const std::string& key, int64_t value) override {
        Note("long", [&] { SaveDB::SetLong(key, value); });
    }
    void SetFloat(const std::string& key, float value) override {
        Note("float", [&] { SaveDB::SetFloat(key, value); });
    }
    void SetString(const std::string& key, const std::string& value) override {
        Note("text", [&] { SaveDB::SetString(key, value); });
    }

    std::string taken;

private:
    // Notes the kind before writing, so if a base write went on to another typed write, the later
    // kind would be the one left in taken.
    void Note(const char* kind, const std::function<void()>& write) {
        taken = kind;
        write();
    }
};

} // namespace

TEST_F(KeyValues, TheGenericWriteAndReadTakeTheKindOfTheValuesType) {
    NotingView view;
    const auto written = [&](const auto& value) {
        // Reset before each write, so a write that passes by the overrides shows as "none" and not
        // as the kind of the one before.
        view.taken = "none";
        view.SetValue("key", value);
        return view.taken;
    };
    EXPECT_EQ(written(true), "none"); // the flag's write is not the view's to change
    EXPECT_EQ(written(uint16_t{7}), "int");
    // The type decides, not the size of the value: unsigned types of up to 32 bits go to the int
    // write, and 64-bit ones to the long write.
    EXPECT_EQ(written(uint32_t{7}), "int");
    EXPECT_EQ(written(uint64_t{1} << 40), "long");
    EXPECT_EQ(written(2.5f), "float");
    EXPECT_EQ(written(std::string("word")), "text");
    // A double has no typed write of its own and is kept as text, unlike the float with the same
    // value above.
    EXPECT_EQ(written(2.5), "text");
    EXPECT_EQ(view.GetValue<std::string>("key"), "2.5");

    view.SetValue("long", int64_t{1} << 40);
    EXPECT_EQ(view.GetValue<int64_t>("long"), int64_t{1} << 40);
    // A missing key gives the default that was passed, in the type asked for; the last line of the
    // test shows 0 where none is passed.
    EXPECT_EQ(view.GetValue<int16_t>("missing", 3), 3);
    EXPECT_EQ(view.GetValue<float>("missing", 1.5f), 1.5f);

    MMUtils::SetValue("big", uint64_t{1} << 40);
    MMUtils::SetValue("flag", true);
    MMUtils::SetValue("share", 0.25f);
    MMUtils::SetValue("name", "camp");
    // The unsigned value was stored as a long, so both the signed and the unsigned read find it.
    EXPECT_EQ(MMUtils::GetLong("big"), int64_t{1} << 40);
    EXPECT_EQ(MMUtils::GetValue<uint64_t>("big"), uint64_t{1} << 40);
    EXPECT_TRUE(MMUtils::GetValue<bool>("flag"));
    EXPECT_EQ(MMUtils::GetValue<float>("share"), 0.25f);
    EXPECT_EQ(MMUtils::GetValue<std::string>("name"), "camp");
    EXPECT_EQ(MMUtils::GetValue<int>("missing"), 0);
}
