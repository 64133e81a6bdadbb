#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/StoreWriter.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "platform/Database.h"
#include "platform/DesktopSdk.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace {

// Stands between SQLite and the files and counts, for each file name, the times that it was made to wait for the
// disk. What a power cut leaves of a file is what was last synced.
class SyncCounter {
public:
    SyncCounter() {
        s_real = sqlite3_vfs_find(nullptr);
        s_vfs = *s_real;
        s_vfs.zName = "counting";
        s_vfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + s_real->szOsFile;
        s_vfs.xOpen = Open;
        sqlite3_vfs_register(&s_vfs, 1);
        s_syncs.clear();
    }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;
    ~SyncCounter() { sqlite3_vfs_register(s_real, 1); }

    // Syncs of the files whose names end so, since the last call.
    static int Take(const std::string& ending) {
        int count = 0;
        for (auto& [name, syncs] : s_syncs)
            if (name.ends_with(ending))
                count += std::exchange(syncs, 0);
        return count;
    }

private:
    // The real file's state follows this header in the same block.
    struct CountedFile {
        sqlite3_file base;
        const char* name;
    };

    static sqlite3_file* Real(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(CountedFile));
    }
    static const sqlite3_io_methods* RealMethods(sqlite3_file* file) { return Real(file)->pMethods; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* counted = reinterpret_cast<CountedFile*>(file);
        counted->base.pMethods = nullptr;
        counted->name = name;
        const int status = s_real->xOpen(s_real, name, Real(file), flags, outFlags);
        if (Real(file)->pMethods) {
            s_methods = *RealMethods(file);
            s_methods.xClose = [](sqlite3_file* f) { return RealMethods(f)->xClose(Real(f)); };
            s_methods.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 at) {
                return RealMethods(f)->xRead(Real(f), data, size, at);
            };
            s_methods.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 at) {
                return RealMethods(f)->xWrite(Real(f), data, size, at);
            };
            s_methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return RealMethods(f)->xTruncate(Real(f), size);
            };
            s_methods.xSync = [](sqlite3_file* f, int how) {
                const char* fileName = reinterpret_cast<CountedFile*>(f)->name;
                ++s_syncs[fileName ? fileName : ""];
                return RealMethods(f)->xSync(Real(f), how);
            };
            s_methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return RealMethods(f)->xFileSize(Real(f), size);
            };
            s_methods.xLock = [](sqlite3_file* f, int level) { return RealMethods(f)->xLock(Real(f), level); };
            s_methods.xUnlock = [](sqlite3_file* f, int level) { return RealMethods(f)->xUnlock(Real(f), level); };
            s_methods.xCheckReservedLock = [](sqlite3_file* f, int* held) {
                return RealMethods(f)->xCheckReservedLock(Real(f), held);
            };
            s_methods.xFileControl = [](sqlite3_file* f, int operation, void* argument) {
                return RealMethods(f)->xFileControl(Real(f), operation, argument);
            };
            s_methods.xSectorSize = [](sqlite3_file* f) { return RealMethods(f)->xSectorSize(Real(f)); };
            s_methods.xDeviceCharacteristics = [](sqlite3_file* f) {
                return RealMethods(f)->xDeviceCharacteristics(Real(f));
            };
            s_methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
                return RealMethods(f)->xShmMap(Real(f), region, size, extend, memory);
            };
            s_methods.xShmLock = [](sqlite3_file* f, int offset, int count, int flags) {
                return RealMethods(f)->xShmLock(Real(f), offset, count, flags);
            };
            s_methods.xShmBarrier = [](sqlite3_file* f) { RealMethods(f)->xShmBarrier(Real(f)); };
            s_methods.xShmUnmap = [](sqlite3_file* f, int remove) {
                return RealMethods(f)->xShmUnmap(Real(f), remove);
            };
            s_methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int size, void** page) {
                return RealMethods(f)->xFetch(Real(f), at, size, page);
            };
            s_methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* page) {
                return RealMethods(f)->xUnfetch(Real(f), at, page);
            };
            counted->base.pMethods = &s_methods;
        }
        return status;
    }

    static inline sqlite3_vfs* s_real = nullptr;
    static inline sqlite3_vfs s_vfs{};
    static inline sqlite3_io_methods s_methods{};
    static inline std::map<std::string, int> s_syncs;
};

} // namespace

// What a commit leaves in the file, read by a connection of its own as another process or the next start would.
std::optional<std::string> ValueInTheFile(const Files::Path& folder, const std::string& key) {
    return Platform::Database(folder / "device.db").Find("SELECT value FROM entries WHERE key = ?", {key});
}

// The key/value store stands for a store that leaves the writing to the system: each write is in the file when it
// returns, so that it survives a kill, and none waits for the disk. A start ignores a balance mirror older than the
// save that it finds, which is all that a power cut can leave of one.
TEST(DesktopSdk, AValueIsInTheFileWhenItsWriteReturnsAndWaitsForNoDisk) {
    const SyncCounter syncs;
    const Files::Path folder = Application::DataFolder() / "a";
    const auto sdk = Platform::DesktopSdk::Create(folder, {});
    syncs.Take("");
    for (const auto& [method, value] : std::vector<std::pair<std::string, Json>>{
             {"mmSetIntValue", 95}, {"mmSetLongValue", int64_t{1} << 40}, {"mmSetStringValue", "x"}}) {
        sdk->Call(method, {"play_base_premium", value});
        EXPECT_EQ(ValueInTheFile(folder, "play_base_premium"), value.ToString()) << method;
        EXPECT_EQ(syncs.Take("device.db-wal"), 0) << method;
    }
    sdk->Call("mmRemoveKey", {"play_base_premium"});
    EXPECT_EQ(ValueInTheFile(folder, "play_base_premium"), std::nullopt);
    EXPECT_EQ(syncs.Take("device.db-wal"), 0) << "mmRemoveKey";
}

// Writes sent together are one commit. A list that holds anything but writes of the store undoes them all, on the
// disk and in what the store reads from.
TEST(DesktopSdk, WritesSentTogetherAreOneCommitAndAllOrNothing) {
    const Files::Path folder = Application::DataFolder() / "together";
    {
        const auto sdk = Platform::DesktopSdk::Create(folder, {});
        sdk->Call("mmSetIntValue", {"gone", 1});
        const Json writes =
            Json::Array({Json::Array({"mmSetLongValue", "stamp", -1}), Json::Array({"mmSetIntValue", "a", 1}),
                         Json::Array({"mmSetIntValue2", "c", "b", 2}), Json::Array({"mmRemoveKey", "gone"}),
                         Json::Array({"mmSetLongValue", "stamp", 8})});
        EXPECT_EQ(sdk->Call("mmWriteTogether", {writes.Dump()}), Json(5));
        for (const Json& undone :
             {Json::Array({Json::Array({"mmSetIntValue", "a", 2}), Json::Array({"mmClearAll"})}),
              Json::Array({Json::Array({"mmSetIntValue", "a", 2}), Json::Array({"mmWriteTogether", "[]"})}),
              Json::Array({Json::Array({"mmSetIntValue", "a", 2}), Json("mmRemoveKey")})}) {
            EXPECT_THROW(sdk->Call("mmWriteTogether", {undone.Dump()}), Error) << undone.Dump();
            EXPECT_EQ(sdk->Call("mmGetIntValue", {"a", 0}), Json(1)) << undone.Dump();
            EXPECT_EQ(ValueInTheFile(folder, "a"), "1") << undone.Dump();
        }
    }
    const auto reopened = Platform::DesktopSdk::Create(folder, {});
    EXPECT_EQ(reopened->Call("mmGetIntValue", {"a", 0}), Json(1));
    EXPECT_EQ(reopened->Call("mmGetLongValue", {"stamp", 0}), Json(8));
    EXPECT_EQ(reopened->Call("mmGetIntValue2", {"c", "b", 0}), Json(2));
    EXPECT_FALSE(reopened->Call("mmContainsKey", {"gone"}).AsBool());
}

// The balance mirror, written on the game's thread after every save, is one commit that waits for no disk.
TEST(DesktopSdk, TheBalanceMirrorWaitsForNoDisk) {
    const SyncCounter syncs;
    const auto sdk = StartSdk();
    MMHelper::WriteBalanceMirror({1, 2, 3, 4}, 7);
    for (const int64_t stamp : {8, 9}) {
        syncs.Take("");
        MMHelper::WriteBalanceMirror({11, 12, 13, static_cast<int>(stamp)}, stamp);
        EXPECT_EQ(syncs.Take("device.db-wal"), 0) << stamp;
    }
    EXPECT_EQ(MMHelper::ReadBalanceMirror(), (MMHelper::BalanceMirror{11, 12, 13, 9}));
    EXPECT_EQ(MMUtils::GetLong("play_base_set"), 9);
}

// A file opened to survive a power cut keeps doing so around work committed to survive a kill only, whether that work
// succeeds or fails; inside a transaction the work joins it and is committed as the transaction is.
TEST(Database, WorkCommittedToSurviveAKillLeavesTheFilesOwnCommitsAsTheyWere) {
    using Platform::Database;
    const SyncCounter syncs;
    Database file(Application::DataFolder() / "commits.db", Database::Commit::SurvivesAPowerCut);
    file.Run("CREATE TABLE t (x INTEGER)");
    const auto insert = [&] { file.Run("INSERT INTO t VALUES (1)"); };
    const struct {
        const char* what;
        std::function<void()> work;
        int syncs;
    } cases[] = {
        {"a commit of the file", insert, 1},
        {"work that survives a kill", [&] { file.Committing(Database::Commit::SurvivesAKill, insert); }, 0},
        {"a commit after it", insert, 1},
        {"work that fails",
         [&] {
             EXPECT_THROW(
                 file.Committing(Database::Commit::SurvivesAKill, [&] { file.Run("INSERT INTO none VALUES (1)"); }),
                 Error);
         },
         0},
        {"a commit after the failure", insert, 1},
        {"the work inside a transaction",
         [&] { file.Transaction([&] { file.Committing(Database::Commit::SurvivesAKill, insert); }); }, 1},
        {"a transaction inside the work",
         [&] { file.Committing(Database::Commit::SurvivesAKill, [&] { file.Transaction(insert); }); }, 0},
    };
    for (const auto& step : cases) {
        syncs.Take("");
        step.work();
        EXPECT_EQ(syncs.Take("commits.db-wal"), step.syncs) << step.what;
    }
    EXPECT_EQ(file.Find("SELECT count(*) FROM t"), "6");
}

// Statements are kept prepared from one run to the next: each run still sees what other games wrote since, with its
// own values; one that failed runs again, and a transaction undone takes back what its statements did.
TEST(Database, AStatementRunAgainSeesNewRowsAndItsOwnValues) {
    using Platform::Database;
    const Files::Path file = Application::DataFolder() / "prepared.db";
    Database reader(file);
    Database writer(file);
    writer.Run("CREATE TABLE scores (player TEXT PRIMARY KEY, score INTEGER)");
    constexpr const char* kScore = "SELECT score FROM scores WHERE player = ?";
    constexpr const char* kAll = "SELECT player FROM scores ORDER BY player";
    EXPECT_EQ(reader.Find(kScore, {"ann"}), std::nullopt);
    EXPECT_TRUE(reader.Run(kAll).empty());
    for (int round = 1; round <= 3; ++round) {
        writer.Run("INSERT OR REPLACE INTO scores VALUES (?, ?)", {"ann", 10 * round});
        writer.Run("INSERT OR REPLACE INTO scores VALUES (?, ?)", {"bob", round});
        EXPECT_EQ(reader.Find(kScore, {"ann"}), std::to_string(10 * round));
        EXPECT_EQ(reader.Find(kScore, {"bob"}), std::to_string(round));
        EXPECT_EQ(reader.Run(kAll), (std::vector<Database::Row>{{"ann"}, {"bob"}}));
    }
    writer.Checkpoint();
    EXPECT_EQ(reader.Find(kScore, {"carl"}), std::nullopt);

    constexpr const char* kInsert = "INSERT INTO scores VALUES (?, ?)";
    EXPECT_THROW(writer.Run(kInsert, {"ann", 1}), Error);
    writer.Run(kInsert, {"dora", 4});
    EXPECT_EQ(reader.Find(kScore, {"dora"}), "4");

    EXPECT_THROW(reader.Transaction([&] {
        reader.Run("UPDATE scores SET score = 0");
        reader.Find(kScore, {"ann"});
        throw Error("undone");
    }),
                 Error);
    EXPECT_EQ(writer.Find(kScore, {"ann"}), "30");
}

// The server's store is written at its own name only: a link laid there, a second name of a store elsewhere, or a link
// put in its place while it is open leave the store elsewhere as it was.
TEST(Database, WritesNoStoreElsewhereThroughALinkOrASecondName) {
    using Platform::Database;
    const Files::Path file = Application::DataFolder() / "shared.db";
    const Files::Path elsewhere = Application::DataFolder().parent_path() / "elsewhere_backend.db";
    const struct {
        const char* what;
        void (*layDown)(const Files::Path& file, const Files::Path& elsewhere);
        bool whileOpen;
    } cases[] = {
        {"a link", [](const Files::Path& f, const Files::Path& e) { std::filesystem::create_symlink(e, f); }, false},
        {"a second name", [](const Files::Path& f, const Files::Path& e) { std::filesystem::create_hard_link(e, f); },
         false},
        {"a link put in its place while it is open",
         [](const Files::Path& f, const Files::Path& e) {
             std::filesystem::remove(f);
             std::filesystem::create_symlink(e, f);
         },
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
            std::filesystem::remove(elsewhere.string() + suffix);
        }
        Database(elsewhere).Run("CREATE TABLE rows (value TEXT)");
        const std::optional<std::string> before = Files::Read(elsewhere);
        std::optional<Database> open;
        if (test.whileOpen)
            open.emplace(file);
        test.layDown(file, elsewhere);
        EXPECT_THROW(
            {
                if (!open)
                    open.emplace(file);
                open->Run("CREATE TABLE planted (value TEXT)");
            },
            Error);
        open.reset();
        EXPECT_TRUE(Files::Read(elsewhere) == before) << "the store elsewhere is changed";
        EXPECT_FALSE(std::filesystem::exists(elsewhere.string() + "-wal"));
    }
    std::filesystem::remove(file);
    std::filesystem::remove(elsewhere);
}

// A folder reached through a link on its way (a home or a disk linked elsewhere) holds the store as any other: only a
// link at the store's own name is refused.
TEST(Database, OpensInAFolderReachedThroughALink) {
    const Files::Path real = Application::DataFolder() / "real_folder";
    const Files::Path linked = Application::DataFolder().parent_path() / "linked_folder";
    std::filesystem::remove(linked);
    std::filesystem::create_directories(real);
    std::filesystem::create_symlink(real, linked);
    {
        Platform::Database store(linked / "store.db");
        store.Run("CREATE TABLE rows (value TEXT)");
    }
    EXPECT_NO_THROW(Platform::Database(linked / "store.db").Run("INSERT INTO rows VALUES ('kept')"));
    std::filesystem::remove(linked);
    std::filesystem::remove_all(real);
}

// A game that falls behind the others opening a new backend file meets its schema changed by them, table after table,
// again and again between preparing a statement and running it: more often than SQLite prepares it again by itself.
// Here another game makes a table each time the one behind has prepared its insert.
namespace {
std::function<void()> s_onCheck;
int CheckStatement(void*, int action, const char* table, const char*, const char*, const char*) {
    if (s_onCheck && action == SQLITE_INSERT && table == std::string_view("mine"))
        s_onCheck();
    return SQLITE_OK;
}
int WatchNextConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_set_authorizer(connection, CheckStatement, nullptr);
    return SQLITE_OK;
}
} // namespace

TEST(Database, AStatementOutrunBySchemaChangesOfOtherGamesStillRuns) {
    using Platform::Database;
    const Files::Path file = Application::DataFolder() / "schema.db";
    const auto watch = reinterpret_cast<void (*)()>(WatchNextConnection);
    sqlite3_auto_extension(watch);
    Database behind(file);
    sqlite3_cancel_auto_extension(watch);
    Database ahead(file);
    ahead.Run("CREATE TABLE mine (x INTEGER)");
    int changes = 150;
    std::string failed;
    s_onCheck = [&] {
        try {
            if (changes > 0)
                ahead.Run(Format("CREATE TABLE made{0} (x INTEGER)", --changes).c_str());
        } catch (const Error& error) {
            failed = error.what();
        }
    };
    behind.Run("INSERT INTO mine VALUES (?)", {7});
    s_onCheck = nullptr;
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(failed, "");
    EXPECT_EQ(ahead.Find("SELECT group_concat(x) FROM mine"), "7");
}

// A save of the camp changes far more pages than the save store's cache holds; it is still written with the syncs of
// one commit, not a sync of the journal for each spill of the cache before it.
TEST(SaveStoreFile, ARowLargerThanItsCacheIsWrittenWithTheSyncsOfOneCommit) {
    SqliteTable table("storage", "file", SqliteFieldType::String);
    table.AddField("data", SqliteFieldType::String);
    const SyncCounter syncs;
    SqliteDatabase database({"syncs", {table}});
    const auto rowOf = [](const std::string& file, std::string text) {
        return SqliteRow{{"file", SqliteFieldType::String, file}, {"data", SqliteFieldType::String, std::move(text)}};
    };
    RandomSource random;
    for (int round = 0; round < 3; ++round) {
        std::string camp(1'500'000, ' ');
        for (char& letter : camp)
            letter = static_cast<char>('a' + random.Range(0, 26));
        syncs.Take("");
        ASSERT_EQ(database.ChangeRowsInTable("storage", {rowOf("camp", camp), rowOf("player", "{}")}), 2);
        EXPECT_LE(syncs.Take("syncs.db-journal"), 2) << round;
        EXPECT_LE(syncs.Take("syncs.db"), 1) << round;
        EXPECT_EQ(database.QueryTable({"storage"}).value().rows.size(), 2u);
    }
}

// The copy takes each file's newest row once: a row that it holds already is not written again, and any other is,
// also one that it held before the last; once its rows have been replaced by another hand, none counts as held.
TEST(SaveStoreFile, TheCopyWritesARowThatItHoldsAlreadyOnlyOnce) {
    SqliteTable table("storage", "file", SqliteFieldType::String);
    table.AddField("data", SqliteFieldType::String);
    const auto store = MakeShared<SqliteDatabase>(SqliteSchema{"held_store", {table}});
    const auto copy = MakeShared<SqliteDatabase>(SqliteSchema{"held_copy", {table}});
    const auto rowOf = [](const std::string& file, const std::optional<std::string>& text) {
        return SqliteRow{{"file", SqliteFieldType::String, file}, {"data", SqliteFieldType::String, *text}};
    };
    StoreWriter writer(store, "storage", rowOf, copy, [](const std::string&) { return true; });
    const auto copied = [&] {
        const auto rows = copy->QueryTable({"storage"}).value().rows;
        return rows.empty() ? std::string() : rows.front().back().GetStringValue();
    };
    const struct {
        const char* saved;
        bool forgets;
        const char* inTheCopy;
    } steps[] = {
        {"camp A", false, "camp A"}, {"camp A", false, "changed by hand"}, {"camp B", false, "camp B"},
        {"camp A", false, "camp A"}, {"camp A", true, "camp A"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.saved + std::string(step.forgets ? ", forgotten" : ""));
        // What the copy holds, changed behind the writer's back: only a write of the row brings the saved text back.
        if (copied() != "")
            copy->ReplaceTableContent("storage", {rowOf("camp", "changed by hand")});
        if (step.forgets)
            writer.ForgetCopied();
        writer.Queue({{"camp", {std::string(step.saved), nullptr}}});
        ASSERT_TRUE(writer.WaitAll());
        writer.WaitForCopy();
        EXPECT_EQ(copied(), step.inTheCopy);
    }
}

// A copy's write that fails leaves it unknown what the copy holds: the next save of the same row writes it again.
TEST(SaveStoreFile, TheCopyWritesARowAgainAfterItsWriteFailed) {
    SqliteTable table("storage", "file", SqliteFieldType::String);
    table.AddField("data", SqliteFieldType::String);
    const auto store = MakeShared<SqliteDatabase>(SqliteSchema{"refused_store", {table}});
    const auto copy = MakeShared<SqliteDatabase>(SqliteSchema{"refused_copy", {table}});
    const auto rowOf = [](const std::string& file, const std::optional<std::string>& text) {
        return SqliteRow{{"file", SqliteFieldType::String, file}, {"data", SqliteFieldType::String, *text}};
    };
    StoreWriter writer(store, "storage", rowOf, copy, [](const std::string&) { return true; });
    const auto save = [&](const char* text) {
        writer.Queue({{"camp", {std::string(text), nullptr}}});
        ASSERT_TRUE(writer.WaitAll());
        writer.WaitForCopy();
    };
    const auto copied = [&] { return copy->QueryTable({"storage"}).value().rows.front().back().GetStringValue(); };
    save("camp A");
    copy->Configure("CREATE TRIGGER refuse BEFORE INSERT ON storage BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    save("camp B");
    EXPECT_EQ(copied(), "camp A");
    copy->Configure("DROP TRIGGER refuse;");
    save("camp B");
    EXPECT_EQ(copied(), "camp B");
}
