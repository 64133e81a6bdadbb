#include "engine/app/DamagedStore.h"
#include "engine/app/FileWalk.h"
#include "platform/Database.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

constexpr int kNotes = 300;
constexpr size_t kPage = 4096;

// A store of two tables, one with row ids and an index and one without, big enough that a cut or a spoiled page
// leaves rows on both sides of it.
Files::Path MakeStore(const std::string& name) {
    const Files::Path folder = Application::DataFolder() / name;
    Files::Delete(folder);
    const Files::Path file = folder / "store.db";
    Platform::Database database(file);
    database.Run("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT, tag TEXT UNIQUE)");
    database.Run("CREATE TABLE names (name TEXT PRIMARY KEY) WITHOUT ROWID");
    database.Transaction([&] {
        for (int note = 1; note <= kNotes; ++note)
            database.Run("INSERT INTO notes VALUES (?, ?, ?)", {note, std::string(200, 'a' + note % 26), ToText(note)});
        database.Run("INSERT INTO names VALUES ('identity')");
    });
    database.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    return file;
}

std::string Verdict(const Files::Path& file) {
    Platform::Database database(file);
    return database.Find("PRAGMA integrity_check").value_or("");
}

// Each fault as a test puts it into a store that is closed; the store is checked as the game opens it.
struct Fault {
    const char* name;
    void (*spoil)(const Files::Path& file);
    const char* said;
    bool someRowsLeft;
    // Rows beyond the damage are read from the other end.
    bool lastRowsLeft;
};

void CutAtHalf(const Files::Path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 / kPage * kPage);
}
// A cut that is no multiple of the page leaves part of a page, which SQLite would read with zeros for the rest.
void CutInsideAPage(const Files::Path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 / kPage * kPage + kPage / 2);
}
void OverwriteTheMiddlePage(const Files::Path& file) {
    std::string bytes = Files::Read(file).value();
    const size_t page = bytes.size() / kPage / 2;
    std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(page * kPage), kPage, '\x5a');
    Files::WriteAtomic(file, bytes);
}
void Empty(const Files::Path& file) {
    std::filesystem::resize_file(file, 0);
}

const Fault kFaults[] = {
    {"cut", CutAtHalf, "", true, false},
    {"cut inside a page", CutInsideAPage, "", true, false},
    {"page", OverwriteTheMiddlePage, "", true, true},
    {"empty", Empty, "its file is empty", false, false},
};

TEST(DamagedStore, IsKeptAsFoundAndStartsAgainFromTheRowsThatCanBeRead) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        const Files::Path file = MakeStore(fault.name);
        fault.spoil(file);
        const std::string asFound = Files::Read(file).value();

        const auto finding = DamagedStore::Mend(file);
        ASSERT_TRUE(finding);
        EXPECT_THAT(finding->fault, HasSubstr(fault.said));
        EXPECT_EQ(finding->kept.parent_path(), file.parent_path() / "damaged");
        EXPECT_EQ(Files::Read(finding->kept), asFound);
        EXPECT_FALSE(finding->allRead);
        EXPECT_THAT(DamagedStore::Describe(file, *finding), HasSubstr(finding->kept.string()));

        EXPECT_FALSE(DamagedStore::Mend(file)) << "the mended store is sound";
        if (!fault.someRowsLeft) {
            EXPECT_EQ(finding->rowsSaved, 0);
            continue;
        }
        EXPECT_EQ(Verdict(file), "ok");
        Platform::Database mended(file);
        const int notes = Parse::Int(mended.Find("SELECT count(*) FROM notes").value_or("0")).value_or(0);
        EXPECT_EQ(notes + Parse::Int(mended.Find("SELECT count(*) FROM names").value_or("0")).value_or(0),
                  finding->rowsSaved);
        {
            // Read from both ends, each row once.
            EXPECT_GT(notes, 0);
            EXPECT_LT(notes, kNotes);
            EXPECT_EQ(mended.Find("SELECT count(DISTINCT id) FROM notes"), ToText(notes));
            EXPECT_EQ(mended.Find("SELECT max(id) FROM notes") == ToText(kNotes), fault.lastRowsLeft);
            EXPECT_THROW(mended.Run("INSERT INTO notes VALUES (1000, '', '1')"), Error);
            // A row that is kept is kept as it was written.
            for (const Platform::Database::Row& row : mended.Run("SELECT id, text, tag FROM notes")) {
                const int id = Parse::Int(row[0]).value_or(0);
                EXPECT_EQ(row[1], std::string(200, static_cast<char>('a' + id % 26))) << "note " << id;
                EXPECT_EQ(row[2], ToText(id));
            }
        }
    }
}

TEST(DamagedStore, ASoundOrMissingStoreIsLeftAndAnEmptyOneMayBeNew) {
    const Files::Path file = MakeStore("sound");
    const std::string before = Files::Read(file).value();
    EXPECT_FALSE(DamagedStore::Mend(file));
    EXPECT_EQ(Files::Read(file), before);
    EXPECT_FALSE(DamagedStore::Mend(file.parent_path() / "missing.db"));
    EXPECT_FALSE(Files::Exists(file.parent_path() / "missing.db"));

    Empty(file);
    EXPECT_FALSE(DamagedStore::Mend(file, {.emptyIsNew = true}));
    EXPECT_FALSE(Files::IsFolder(file.parent_path() / "damaged"));
}

// Whatever stands in a store's place that is no file is moved aside as it is, never opened (a FIFO would wait for a
// writer, and this test with it), and the store starts again; a shared one is made there at once. A file that may be
// read but not written is kept aside with every row read back (a superuser may write any file, and finds none).
TEST(DamagedStore, WhatIsNoStoreInItsPlaceIsKeptAsideAsItIs) {
    const struct {
        const char* name;
        std::filesystem::file_type kind;
        void (*make)(const Files::Path& file);
    } cases[] = {
        {"a folder", std::filesystem::file_type::directory,
         [](const Files::Path& file) { std::filesystem::create_directories(file / "inside"); }},
        {"a FIFO", std::filesystem::file_type::fifo, [](const Files::Path& file) { mkfifo(file.c_str(), 0600); }},
        {"a link", std::filesystem::file_type::symlink,
         [](const Files::Path& file) {
             std::filesystem::rename(MakeStore("linked"), file.parent_path() / "linked.db");
             std::filesystem::create_symlink(file.parent_path() / "linked.db", file);
         }},
    };
    for (const bool shared : {false, true})
        for (const auto& each : cases) {
            SCOPED_TRACE(Format("{0}{1}", each.name, shared ? ", shared" : ""));
            const Files::Path file = MakeStore("kinds");
            std::filesystem::remove(file);
            each.make(file);
            const std::optional<DamagedStore::Finding> finding = DamagedStore::Mend(file, {.shared = shared});
            ASSERT_TRUE(finding);
            EXPECT_EQ(finding->fault, Format("it is {0}, not a file", each.name));
            std::error_code failed;
            EXPECT_EQ(std::filesystem::symlink_status(finding->kept, failed).type(), each.kind);
            EXPECT_EQ(finding->kept.parent_path(), file.parent_path() / "damaged");
            EXPECT_EQ(std::filesystem::symlink_status(file, failed).type(),
                      shared ? std::filesystem::file_type::regular : std::filesystem::file_type::not_found);
            EXPECT_FALSE(DamagedStore::Mend(file, {.shared = shared}));
        }

    const Files::Path file = MakeStore("unwritable");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    if (access(file.c_str(), W_OK) == 0)
        return;
    const std::optional<DamagedStore::Finding> finding = DamagedStore::Mend(file, {.leaveUnreadable = true});
    ASSERT_TRUE(finding);
    EXPECT_THAT(finding->fault, HasSubstr("it cannot be written"));
    EXPECT_EQ(finding->rowsSaved, kNotes + 1);
    EXPECT_TRUE(finding->allRead);
    EXPECT_EQ(access(file.c_str(), W_OK), 0);
}

// The files that SQLite opens beside a store are checked as the store is, before it is opened: whatever stands in a
// journal's place that is no file is kept aside as it is, never opened (a FIFO would hold this test), and the store
// keeps every row; the folder for damaged files is made again where something else stands in its place.
// A journal that has a second name outside the data folder (a hard link) and holds a row that the store has not: read,
// it would bring the outside file's row into the store, and written, it would write the outside file.
void LinkAJournalFromOutside(const Files::Path& journal) {
    const Files::Path file = journal.string().substr(0, journal.string().size() - std::string_view("-wal").size());
    const Files::Path outside = Application::DataFolder().parent_path() / "outside_journal.db-wal";
    const std::string before = Files::Read(file).value();
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    sqlite3_exec(connection, "PRAGMA wal_autocheckpoint = 0; INSERT INTO notes VALUES (1000, '', 'outside')", nullptr,
                 nullptr, nullptr);
    std::filesystem::remove(outside);
    std::filesystem::copy_file(journal, outside);
    sqlite3_close(connection);
    ASSERT_TRUE(Files::WriteAtomic(file, before));
    std::filesystem::remove(file.string() + "-shm");
    std::filesystem::create_hard_link(outside, journal);
}

TEST(DamagedStore, AJournalThatIsNoFileIsKeptAsideAndTheStoreKeepsItsRows) {
    const struct {
        const char* suffix;
        const char* name;
        std::filesystem::file_type kind;
        void (*make)(const Files::Path& journal);
    } cases[] = {
        {"-journal", "a FIFO", std::filesystem::file_type::fifo,
         [](const Files::Path& journal) { mkfifo(journal.c_str(), 0600); }},
        {"-wal", "a folder", std::filesystem::file_type::directory,
         [](const Files::Path& journal) { std::filesystem::create_directories(journal / "inside"); }},
        {"-wal", "a link", std::filesystem::file_type::symlink,
         [](const Files::Path& journal) { std::filesystem::create_symlink(MakeStore("other"), journal); }},
        {"-shm", "a link", std::filesystem::file_type::symlink,
         [](const Files::Path& journal) { std::filesystem::create_symlink(journal.string() + "-nowhere", journal); }},
        {"-shm", "a FIFO", std::filesystem::file_type::fifo,
         [](const Files::Path& journal) { mkfifo(journal.c_str(), 0600); }},
        {"-wal", "a file with a name outside too", std::filesystem::file_type::regular, LinkAJournalFromOutside},
    };
    for (const bool shared : {false, true})
        for (const auto& each : cases) {
            SCOPED_TRACE(Format("{0} {1}{2}", each.suffix, each.name, shared ? ", shared" : ""));
            const Files::Path file = MakeStore("journals");
            const Files::Path journal = file.string() + each.suffix;
            each.make(journal);
            // The damaged files' folder is a file, as a player may leave it.
            Files::WriteAtomic(file.parent_path() / "damaged", "not a folder");

            EXPECT_FALSE(DamagedStore::Mend(file, {.shared = shared})) << "the store itself is sound";
            std::error_code failed;
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journal, failed)));
            std::vector<Files::Path> kept;
            for (const auto& entry : std::filesystem::directory_iterator(file.parent_path() / "damaged"))
                kept.push_back(entry.path());
            ASSERT_EQ(kept.size(), 2u) << "the journal and what stood in the folder's place";
            std::ranges::sort(kept);
            EXPECT_EQ(Files::Read(kept.front()), "not a folder");
            EXPECT_EQ(std::filesystem::symlink_status(kept.back(), failed).type(), each.kind);
            EXPECT_TRUE(kept.back().string().ends_with(std::string(".db") + each.suffix)) << kept.back();
            Platform::Database database(file);
            EXPECT_EQ(database.Find("SELECT count(*) FROM notes"), ToText(kNotes));
        }
    std::filesystem::remove(Application::DataFolder().parent_path() / "outside_journal.db-wal");

    // A journal that may be read but not written is replaced by a copy that may, byte for byte (a superuser may write
    // any file, and finds none).
    const Files::Path file = MakeStore("unwritable journal");
    const Files::Path journal = file.string() + "-wal";
    Files::WriteAtomic(journal, "");
    std::filesystem::permissions(journal, std::filesystem::perms::owner_read);
    if (access(journal.c_str(), W_OK) == 0)
        return;
    EXPECT_FALSE(DamagedStore::Mend(file));
    EXPECT_EQ(access(journal.c_str(), W_OK), 0);
    EXPECT_FALSE(Files::IsFolder(file.parent_path() / "damaged"));
}

// Caps the size of every file the process writes at none, as a disk without room refuses writes, for as long as it
// lives.
class NoRoomToWrite {
public:
    NoRoomToWrite() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomToWrite() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    void (*m_handler)(int);
};

// Reading a store in its journal's mode makes files beside it, which a full disk refuses: the check fails as for a
// damaged file, yet the store is sound and is left where it is, whole, for the start to stop and name the fault.
TEST(DamagedStore, AStoreThatAFullDiskKeepsFromBeingCheckedIsLeftAsItIs) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "the game's own");
        const Files::Path file = MakeStore("no_room");
        const std::string before = Files::Read(file).value();
        std::string refusal;
        {
            const NoRoomToWrite full;
            try {
                DamagedStore::Mend(file, {.shared = shared});
            } catch (const Error& error) {
                refusal = error.what();
            }
        }
        EXPECT_THAT(refusal, HasSubstr("the disk is full"));
        EXPECT_TRUE(Files::Read(file) == before) << "the store was moved or changed";
        EXPECT_FALSE(Files::IsFolder(file.parent_path() / "damaged"));
        EXPECT_EQ(Verdict(file), "ok");
    }
}

// Games that share a store and start together find it damaged together: one keeps it aside and mends it, and the
// others find the mended one. A game that holds the store's lock, as one mending it does, keeps the others waiting.
TEST(DamagedStore, GamesThatShareAStoreMendItOnce) {
    const Files::Path file = MakeStore("shared");
    CutAtHalf(file);
    {
        const int held = open((file.string() + "-check").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        std::atomic<bool> mended = false;
        std::thread waiting([&] { mended = DamagedStore::Mend(file, {.shared = true}).has_value(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(mended);
        EXPECT_FALSE(Files::IsFolder(file.parent_path() / "damaged"));
        close(held);
        waiting.join();
        EXPECT_TRUE(mended);
    }
    CutAtHalf(file);
    Files::Delete(file.parent_path() / "damaged");
    constexpr int kGames = 4;
    std::vector<std::optional<DamagedStore::Finding>> findings(kGames);
    std::vector<std::thread> games;
    for (int game = 0; game < kGames; ++game)
        games.emplace_back([&, game] { findings[game] = DamagedStore::Mend(file, {.shared = true}); });
    for (std::thread& game : games)
        game.join();
    EXPECT_EQ(std::ranges::count_if(findings, [](const auto& finding) { return finding.has_value(); }), 1);
    EXPECT_EQ(Files::List(file.parent_path() / "damaged", ".db").size(), 1u);
    EXPECT_EQ(Verdict(file), "ok");
}

// The walker's lock is held once it stands, also when a signal cut its wait for another holder short.
TEST(DamagedStore, TheLockBesideAStoreIsHeldOnceTaken) {
    const Files::Path file = Application::DataFolder() / "held-check";
    const int held = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    struct sigaction woken{};
    woken.sa_handler = [](int) {};
    struct sigaction before{};
    ASSERT_EQ(sigaction(SIGUSR1, &woken, &before), 0);
    std::atomic<bool> taken = false;
    std::optional<FileWalk::Lock> lock;
    std::thread waiting([&] {
        lock.emplace(file);
        taken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pthread_kill(waiting.native_handle(), SIGUSR1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(taken) << "the lock is taken only once the other holder lets it go";
    close(held);
    waiting.join();
    sigaction(SIGUSR1, &before, nullptr);
    ASSERT_TRUE(lock.has_value());
    EXPECT_TRUE(*lock);
    const int other = open(file.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "the lock is held";
    close(other);
}

// A game that has a shared store open while another keeps it aside and mends it writes to the mended file from then
// on, never to the one kept aside: every name written while the store is mended and after it is in the new file.
TEST(DamagedStore, AGameThatHasTheStoreOpenWritesToTheMendedFile) {
    const Files::Path file = MakeStore("held");
    Platform::Database game(file);
    ASSERT_EQ(game.Find("SELECT count(*) FROM names"), "1");
    {
        // Spoiled in place, as a disk does: the game's connection stays on the same file.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / kPage / 2 * kPage));
        bytes << std::string(kPage, '\x5a');
    }
    std::atomic<bool> mended = false;
    int written = 0;
    std::thread writing([&] {
        for (int after = 0; after < 20; after += mended ? 1 : 0) {
            const std::string name = "name " + ToText(written++);
            if (written % 2 == 0)
                game.Run("INSERT INTO names VALUES (?)", {name});
            else
                game.Transaction([&] { game.Run("INSERT INTO names VALUES (?)", {name}); });
        }
    });
    std::optional<DamagedStore::Finding> finding;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    finding = DamagedStore::Mend(file, {.shared = true});
    mended = true;
    writing.join();
    ASSERT_TRUE(finding);

    Platform::Database mendedFile(file);
    EXPECT_EQ(mendedFile.Find("SELECT count(*) FROM names WHERE name LIKE 'name %'"), ToText(written));
    EXPECT_EQ(game.Find("SELECT count(*) FROM names"), ToText(written + 1)) << "the game reads the mended file";
    Platform::Database kept(finding->kept);
    EXPECT_LT(Parse::Int(kept.Find("SELECT count(*) FROM names").value_or("0")).value_or(0), written + 1);
}

// A shared store that is not there yet is made with its header under the lock, so that a game that starts while
// another makes it never meets the other's file still empty, which it would take for a cut one and set aside.
TEST(DamagedStore, ASharedStoreIsNeverMetEmptyWhileAnotherGameMakesIt) {
    const Files::Path file = Application::DataFolder() / "new" / "shared.db";
    EXPECT_FALSE(DamagedStore::Mend(file, {.shared = true}));
    ASSERT_TRUE(Files::Exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_FALSE(DamagedStore::Mend(file)) << "a store just made is no cut one";
    EXPECT_EQ(Verdict(file), "ok");
    EXPECT_FALSE(Files::Exists(file.string() + "-making"));
}

// What a folder holds, by name, with a digest of each file's bytes.
std::map<std::string, std::string> Holdings(const Files::Path& folder) {
    std::map<std::string, std::string> held;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        held[entry.path().lexically_relative(folder).string()] =
            entry.is_directory() ? "a folder"
                                 : ToText(std::hash<std::string>{}(Files::Read(entry.path()).value_or("unread")));
    return held;
}

// Every act on a store follows no link and writes through no file of another name: the folder "damaged" swapped for a
// link to a folder outside after its check, a link at the lock file's name and a file of the store's that has a name
// outside too leave the outside as it was.
TEST(DamagedStore, ALinkBesideTheStoreLeadsNowhereOutside) {
    const Files::Path outside = Application::DataFolder().parent_path() / "outside_damaged";
    struct Case {
        const char* what;
        // Lays the link down beside the store; gives whether the act is refused (throws).
        bool (*layDown)(const Files::Path& file, const Files::Path& outside);
        void (*act)(const Files::Path& file);
    };
    // The folder is sound at its check and a link to the outside as the store is moved or copied into it.
    const auto swapAtAct = [](const Files::Path& file, const Files::Path& outside) {
        const Files::Path damaged = file.parent_path() / "damaged";
        FileWalk::SetBetweenCheckAndAct([damaged, outside](const Files::Path& to) {
            if (to.parent_path() != damaged || Files::IsFolder(damaged / ".." / "swapped"))
                return;
            std::filesystem::create_directory(damaged / ".." / "swapped");
            std::filesystem::remove_all(damaged);
            std::filesystem::create_directory_symlink(outside, damaged);
        });
        return true;
    };
    const Case cases[] = {
        {"a damaged store kept aside", swapAtAct,
         [](const Files::Path& file) {
             CutAtHalf(file);
             DamagedStore::Mend(file);
         }},
        {"a sound store copied aside", swapAtAct, [](const Files::Path& file) { DamagedStore::KeepCopy(file); }},
        {"a shared store's lock",
         [](const Files::Path& file, const Files::Path& outside) {
             std::filesystem::create_symlink(outside / "lock", file.string() + "-check");
             return false;
         },
         [](const Files::Path& file) {
             CutAtHalf(file);
             DamagedStore::Mend(file, {.shared = true});
         }},
        {"a cut store that has a name outside too",
         [](const Files::Path& file, const Files::Path& outside) {
             CutInsideAPage(file);
             std::filesystem::rename(file, outside / "store.db");
             std::filesystem::create_hard_link(outside / "store.db", file);
             return true;
         },
         [](const Files::Path& file) { DamagedStore::Mend(file); }},
        {"a sound store that has a name outside too, copied aside",
         [](const Files::Path& file, const Files::Path& outside) {
             std::filesystem::rename(file, outside / "store.db");
             std::filesystem::create_hard_link(outside / "store.db", file);
             return true;
         },
         [](const Files::Path& file) { DamagedStore::KeepCopy(file); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Files::Path file = MakeStore("linked_beside");
        std::filesystem::remove_all(outside);
        std::filesystem::create_directories(outside / "held");
        ASSERT_TRUE(Files::WriteAtomic(outside / "held" / "row", "held"));
        const bool refused = test.layDown(file, outside);
        const std::map<std::string, std::string> before = Holdings(outside);
        bool threw = false;
        try {
            test.act(file);
        } catch (const std::exception&) {
            threw = true;
        }
        FileWalk::SetBetweenCheckAndAct({});
        EXPECT_EQ(threw, refused);
        EXPECT_EQ(Holdings(outside), before) << "nothing outside is made, moved or changed";
    }
    std::filesystem::remove_all(outside);
}

// SQLite opens a store by its path: a link swapped in at the store's name after its kind is checked, as the store is
// checked or as its writes are held, is not opened, and is kept aside for the store to start again. A store outside
// that SQLite opened would make its journals beside it, and one whose writes were held would stay locked.
TEST(DamagedStore, AStoreSwappedForALinkAfterItsCheckIsNotOpened) {
    const Files::Path outside = Application::DataFolder().parent_path() / "outside_swapped";
    const struct {
        const char* what;
        bool damaged;
        // Which act on the store's path finds the link: 1 as it is checked, 2 as its writes are held.
        int swappedAt;
    } cases[] = {
        {"a sound store, as it is checked", false, 1},
        {"a damaged shared store, as its writes are held", true, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Files::Path file = MakeStore("swapped");
        std::filesystem::remove_all(outside);
        std::filesystem::create_directories(outside);
        std::filesystem::copy_file(file, outside / "store.db");
        if (test.damaged)
            CutAtHalf(file);
        const std::map<std::string, std::string> before = Holdings(outside);
        std::map<std::string, std::string> asKeptAside = before;
        int acts = 0;
        FileWalk::SetBetweenCheckAndAct([&](const Files::Path& path) {
            if (path == file && ++acts == test.swappedAt) {
                std::filesystem::remove(file);
                std::filesystem::create_symlink(outside / "store.db", file);
            }
            if (path.parent_path() == file.parent_path() / "damaged")
                asKeptAside = Holdings(outside);
        });
        EXPECT_NO_THROW(DamagedStore::Mend(file, {.shared = test.damaged}));
        FileWalk::SetBetweenCheckAndAct({});
        EXPECT_GE(acts, test.swappedAt);
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << "the link is kept aside";
        EXPECT_EQ(asKeptAside, before) << "nothing outside is opened while the store is kept aside";
        EXPECT_EQ(Holdings(outside), before);
    }
    std::filesystem::remove_all(outside);
}

// A link to a FIFO outside swapped in at the store's name after its kind is checked is kept aside as the link it is:
// nothing reads through it, so the check never waits for a writer that never comes.
TEST(DamagedStore, ALinkToAFifoSwappedInIsNeverWaitedOn) {
    const Files::Path fifo = Application::DataFolder().parent_path() / "outside_fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Files::Path file = MakeStore("fifo_swapped");
    FileWalk::SetBetweenCheckAndAct([&](const Files::Path& path) {
        if (path == file && !std::filesystem::is_symlink(file)) {
            std::filesystem::remove(file);
            std::filesystem::create_symlink(fifo, file);
        }
    });
    std::atomic<bool> done = false;
    std::thread mending([&] {
        DamagedStore::Mend(file);
        done = true;
    });
    for (int waited = 0; waited < 500 && !done; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(done) << "the check waits on the FIFO";
    // A check that waits is let go by a writer that opens the FIFO and closes it at once.
    if (!done)
        close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    mending.join();
    FileWalk::SetBetweenCheckAndAct({});
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    std::filesystem::remove(fifo);
}

} // namespace
