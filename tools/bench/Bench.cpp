// Measures a crowded camp, and prints each figure beside a floor taken in the same run (docs/performance.md).

#include "base/Format.h"
#include "engine/internal/GlRenderer.h"
#include "game/app/Game.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/UEncryptionUtil.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/mail/MailDocuments.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "platform/DesktopSdk.h"
#include "session/SetUp.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace {

constexpr int kObjects = 1500;
constexpr int kCreatures = 40;
constexpr int kFrames = 1200;
// A day on which the calendar runs an event of every kind: the harvest event, the score and versus leaderboards, the
// timed merge, the salon, the holiday party, the mystery box and the double rewards (content/remote/calendar.csv).
constexpr const char* kLiveDay = "2026-12-30T12:00:00Z";
// Levels won, so that the passes and offers that wait for them are on the HUD.
constexpr int kLevelsWon = 10;
// The leaderboard of an event: that many entries in boards of 50, and one page of its global list.
constexpr int kBoardEntries = 100000;
constexpr std::array kKinds{"PlainGrass",    "Dreamflower_1",     "Dreamflower_2",
                            "Dreamflower_3", "Magic_Coin_1_Root", "Stone_1_Root"};

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorted.
template <class Work>
std::vector<double> Samples(int count, Work work) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i)
        samples.push_back(Milliseconds(work));
    std::ranges::sort(samples);
    return samples;
}

double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted[(sorted.size() - 1) * percent / 100];
}

template <class Work>
double Median(int count, Work work) {
    return Percentile(Samples(count, work), 50);
}

// A figure that may exceed its floor by a number of milliseconds.
void ReportBeyond(const char* what, double figure, double floor, double allowedMs) {
    std::printf("%-46s %9.3f %9.3f %+7.3fms at most %+.2fms%s\n", what, figure, floor, figure - floor, allowedMs,
                figure - floor > allowedMs ? "  MISSED" : "");
}

void Report(const char* what, double figure, double floor, double allowed) {
    std::printf("%-46s %9.3f %9.3f %7.2fx  at most %.2fx%s\n", what, figure, floor, figure / floor, allowed,
                figure / floor > allowed ? "  MISSED" : "");
}

// "VmRSS" or "VmHWM".
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field + ":") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// What the process holds resident, by kind of mapping (MB): the program's code and data, each library's, the heap (the
// allocator's arena and its own blocks, anonymous) and the rest, the largest first.
void ReportResidentParts() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> parts;
    std::string line;
    std::string part;
    while (std::getline(smaps, line)) {
        if (line.empty())
            continue;
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
            std::istringstream fields(line);
            std::string range, permissions, offset, device, inode, path;
            fields >> range >> permissions >> offset >> device >> inode;
            std::getline(fields >> std::ws, path);
            if (path.empty() || path == "[heap]")
                part = "the heap and anonymous blocks";
            else if (path.front() == '[')
                part = path;
            else
                part = std::filesystem::path(path).filename().string() +
                       (permissions.find('x') != std::string::npos ? " code" : " data");
        } else if (line.starts_with("Rss:")) {
            parts[part] += std::stod(line.substr(4)) / 1024;
        }
    }
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [name, megabytes] : parts)
        largest.emplace_back(megabytes, name);
    std::ranges::sort(largest, std::greater{});
    for (const auto& [megabytes, name] : largest)
        if (megabytes >= 0.5)
            std::printf("  of which %-36s %9.3f\n", name.c_str(), megabytes);
}

// Marks a data folder as one that a run of the benchmark played in, which the next run may empty.
constexpr const char* kFolderMark = "bench-folder";

// Each run measures a new player's camp. A data folder used again holds the camp of the run before, whose creatures
// the clearing spares and the fill then adds to, with the backend's copy of it: every run would measure a larger
// crowd, and the peaks would rise run by run. So what an earlier run left is removed first; a folder holding files that
// no run left may be a player's, and is refused rather than emptied.
void StartAfresh(const std::filesystem::path& folder) {
    const bool marked = Files::Exists(folder / kFolderMark);
    std::vector<std::filesystem::path> left;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        // The lock is this run's; a log alone is what the options left in a new folder.
        const std::string name = entry.path().filename().string();
        if (name != "lock" && (name != "game.log" || marked))
            left.push_back(entry.path());
    }
    if (!marked && !left.empty())
        throw Error(Format("the data folder {0} holds {1} and is not one that the benchmark played in: give it a new "
                           "or empty folder",
                           folder.string(), left.front().filename().string()));
    for (const std::filesystem::path& path : left)
        std::filesystem::remove_all(path);
    if (!Files::WriteAtomic(folder / kFolderMark, "The benchmark empties this folder when it starts.\n"))
        throw Error("cannot write to the data folder " + folder.string());
}

// The island is too small for the crowd, so the benchmark plays on a copy of the content whose camp has no coast.
void UseCampWithoutCoast() {
    const std::filesystem::path copy = Application::DataFolder() / "content";
    std::filesystem::copy(Assets::Folder(), copy,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Assets::SetFolder(copy);
    constexpr const char* kCamp = "maps/Level_Homev5.tmx";
    const std::string map = Assets::Read(kCamp);
    const size_t groundEnd = map.find("</layer>");
    Files::WriteAtomic(copy / kCamp, Text::Replace(map.substr(0, groundEnd), "<tile/>", R"(<tile gid="1"/>)") +
                                         map.substr(groundEnd));
}

void ZoomOut() {
    CameraManager::SetZoom(CameraManager::Instance()->zoomMax);
    CameraManager::Instance()->CenterAt(Board::Instance()->CenterX(), Board::Instance()->CenterY());
}

// What a frame costs at the least: sorting that many sprites in a flat array and emitting a quad for each. Each sort
// takes an order of its own, as each frame does: the sorted order with a fifth of the sprites moved a few places, as a
// frame's quads move from the frame before. Sorting one order again and again let the processor learn the sort's
// comparisons, which no frame's sort can, and the floor swung with how much it had learnt (docs/performance.md).
double FrameFloor(size_t quadCount) {
    RandomSource random;
    std::vector<Vec3> sprites(quadCount);
    for (Vec3& sprite : sprites)
        sprite = {random.Value(), random.Value(), random.Value()};
    std::ranges::sort(sprites, {}, &Vec3::z);
    const float place = 1.f / static_cast<float>(quadCount);
    Canvas canvas;
    std::vector<Vec3> order;
    std::vector<double> samples;
    for (int i = 0; i < 200; ++i) {
        order = sprites;
        for (size_t moved = 0; moved < quadCount / 5; ++moved)
            order[random.Range(0, static_cast<int>(quadCount))].z += random.Range(-8 * place, 8 * place);
        samples.push_back(Milliseconds([&] {
            std::vector<Vec3> sorted = order;
            std::ranges::sort(sorted, {}, &Vec3::z);
            canvas.quads.clear();
            for (const Vec3 sprite : sorted)
                canvas.DrawSolid(Rect::Around(sprite.XY(), {1, 1}), Color::White());
        }));
    }
    std::ranges::sort(samples);
    return Percentile(samples, 50);
}

// The rows that the save store's connection writes while `watching`: their row ids, on the store's writer thread.
struct StoreWrites {
    std::mutex lock;
    // The connection that wrote them.
    sqlite3* store = nullptr;
    bool watching = false;
    std::vector<sqlite3_int64> written;
    int deleted = 0;
};

StoreWrites& Writes() {
    static StoreWrites writes;
    return writes;
}

void NoteWrite(void* connection, int change, const char* database, const char* table, sqlite3_int64 row) {
    StoreWrites& writes = Writes();
    const std::scoped_lock hold(writes.lock);
    if (!writes.watching || std::string_view(database) != "main" ||
        std::string_view(table) != ZoSyncManagerSQLite::DB_TABLE_NAME)
        return;
    writes.store = static_cast<sqlite3*>(connection);
    if (change == SQLITE_DELETE)
        ++writes.deleted;
    else
        writes.written.push_back(row);
}

// Called by SQLite for every connection that the process opens: the save store's gets the hook.
int WatchSaveStore(sqlite3* connection, const char**, const sqlite3_api_routines*) {
    const char* file = sqlite3_db_filename(connection, "main");
    if (file && std::string_view(file).ends_with(Format("/{0}.db", ZoSyncManagerSQLite::DB_NAME)))
        sqlite3_update_hook(connection, NoteWrite, connection);
    return SQLITE_OK;
}

// A row as the save store holds it, and the text that it was made from.
struct StoreRow {
    std::string file;
    std::string text;
    bool enciphered = false;
    std::string stored;
};

// Every row that one save of the set writes to the save store, read back from the store's file once it is on disk. The
// save is one of a camp saved just before, as each of the saves measured but the first is: a file that did not change
// since is not written.
std::vector<StoreRow> RowsOfASave() {
    Game::Instance()->SaveCurrentSceneAndPlayerData();
    ZoSaveLoad::WaitForDisk();
    {
        const std::scoped_lock hold(Writes().lock);
        Writes().written.clear();
        Writes().deleted = 0;
        Writes().store = nullptr;
        Writes().watching = true;
    }
    Game::Instance()->SaveCurrentSceneAndPlayerData();
    ZoSaveLoad::WaitForDisk();
    std::vector<sqlite3_int64> written;
    {
        const std::scoped_lock hold(Writes().lock);
        Writes().watching = false;
        written = Writes().written;
        if (Writes().deleted > 0)
            throw Error("a save deleted rows of the save store, which the floor does not");
    }
    sqlite3* database = nullptr;
    sqlite3_open_v2(SqliteUtilities::GetPathToDatabaseFile(ZoSyncManagerSQLite::DB_NAME).c_str(), &database,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(database,
                       Format("SELECT {0}, {1} FROM {2} WHERE rowid = ?", ZoSyncManagerSQLite::DB_PRIMARY_KEY,
                              ZoSyncManagerSQLite::DB_DATA_FIELD, ZoSyncManagerSQLite::DB_TABLE_NAME)
                           .c_str(),
                       -1, &read, nullptr);
    std::vector<StoreRow> rows;
    for (const sqlite3_int64 rowId : written) {
        sqlite3_bind_int64(read, 1, rowId);
        if (sqlite3_step(read) != SQLITE_ROW)
            throw Error("a row that the save wrote is not in the save store");
        StoreRow& row = rows.emplace_back();
        row.file = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        row.stored.assign(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)),
                          static_cast<size_t>(sqlite3_column_bytes(read, 1)));
        sqlite3_reset(read);
        // The store enciphers the rows that hold an object and keeps any other text as it is.
        row.text = row.stored;
        if (!row.stored.starts_with('{') && !row.stored.ends_with('}'))
            try {
                std::string text = UEncryptionUtil::Decrypt(row.stored);
                row.enciphered =
                    text.starts_with('{') && text.ends_with('}') && UEncryptionUtil::Encrypt(text) == row.stored;
                if (row.enciphered)
                    row.text = std::move(text);
            } catch (const std::exception&) {
            }
    }
    sqlite3_finalize(read);
    sqlite3_close(database);
    if (rows.empty())
        throw Error("the save wrote no row");
    return rows;
}

std::string PragmaOf(sqlite3* connection, const char* pragma) {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(connection, Format("PRAGMA {0}", pragma).c_str(), -1, &read, nullptr);
    std::string value =
        sqlite3_step(read) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(read, 0)) : "";
    sqlite3_finalize(read);
    return value;
}

// What a save costs at the least: enciphering the rows that a save writes, as the save store does, and writing them
// to SQLite in one transaction, on a connection set as the store's and a table made as its.
double SaveFloor() {
    const std::vector<StoreRow> rows = RowsOfASave();
    size_t bytes = 0;
    size_t largest = 0;
    for (const StoreRow& row : rows) {
        bytes += row.stored.size();
        largest = std::max(largest, row.stored.size());
    }

    const std::string path = Application::DataFolder() / "floor.db";
    Files::Delete(path + "-journal");
    Files::Delete(path);
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // Read from the connection that wrote the save, while the store's writer waits for the next one.
    sqlite3* store = nullptr;
    {
        const std::scoped_lock hold(Writes().lock);
        store = Writes().store;
    }
    if (!store)
        throw Error("the save store's connection was not seen");
    std::string settings;
    for (const char* pragma :
         {"page_size", "journal_mode", "synchronous", "locking_mode", "cache_size", "cache_spill", "busy_timeout"}) {
        const std::string value = PragmaOf(store, pragma);
        sqlite3_exec(database, Format("PRAGMA {0} = {1}", pragma, value).c_str(), nullptr, nullptr, nullptr);
        if (PragmaOf(database, pragma) != value)
            throw Error(Format("the floor's database does not take the store's {0} = {1}", pragma, value));
        settings += Format(" {0} {1}", pragma, value);
    }
    sqlite3_stmt* schema = nullptr;
    sqlite3_prepare_v2(store, "SELECT sql FROM sqlite_master WHERE name = ?", -1, &schema, nullptr);
    sqlite3_bind_text(schema, 1, ZoSyncManagerSQLite::DB_TABLE_NAME, -1, SQLITE_STATIC);
    const std::string table =
        sqlite3_step(schema) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)) : "";
    sqlite3_finalize(schema);
    if (sqlite3_exec(database, table.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw Error("the floor's database cannot make the store's table: " + table);
    std::printf("save: %zu rows of %.2f MB, the largest %.2f MB, enciphered %zu;%s\n", rows.size(),
                static_cast<double>(bytes) / 1e6, static_cast<double>(largest) / 1e6,
                static_cast<size_t>(std::ranges::count(rows, true, &StoreRow::enciphered)), settings.c_str());

    sqlite3_stmt* replace = nullptr;
    sqlite3_prepare_v2(database,
                       Format("INSERT OR REPLACE INTO {0} ({1}, {2}) VALUES (?, ?)", ZoSyncManagerSQLite::DB_TABLE_NAME,
                              ZoSyncManagerSQLite::DB_PRIMARY_KEY, ZoSyncManagerSQLite::DB_DATA_FIELD)
                           .c_str(),
                       -1, &replace, nullptr);
    size_t written = 0;
    const auto write = [&] {
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const StoreRow& row : rows) {
            const std::string data = row.enciphered ? UEncryptionUtil::Encrypt(row.text) : row.text;
            written += data.size();
            sqlite3_bind_text64(replace, 1, row.file.data(), row.file.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_text64(replace, 2, data.data(), data.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_step(replace);
            sqlite3_reset(replace);
        }
        if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Error("the floor's transaction failed");
    };
    // The store replaces rows that it holds already.
    write();
    const double floor = Median(15, write);
    sqlite3_finalize(replace);
    sqlite3_close(database);
    if (written != bytes * 16)
        throw Error("the floor did not write the bytes of a save");
    return floor;
}

struct CampCosts {
    std::vector<double> frames;
    // The frames in which the HUD's one-second tick refreshed its entries, sorted.
    std::vector<double> tickFrames;
    // The median of the part of a frame that builds its draw list and emits its quads.
    double drawing = 0;
    size_t quads = 0;
    double save = 0;
    // The median of the frames in which the game saves the set after an ordinary action.
    double frameWithSave = 0;
    // The median of the frames in which a card of the shop with a limit is bought, with its save.
    double frameWithPurchase = 0;
    double load = 0;
};

// Adds objects and creatures, then measures the camp with all that it holds.
CampCosts GrowAndMeasure(Session& session, int objects, int creatures) {
    SetUp::Fill(session, PrefabDB::kPrefabName_DragonCrimson1, creatures);
    for (const char* kind : kKinds)
        SetUp::Fill(session, kind, objects / std::ssize(kKinds));
    session.Wait(5);
    UIManager::Instance()->CloseAllUI();
    ZoomOut();
    session.Wait(1);

    CampCosts costs;
    // The game's list keeps the quads of what did not change between frames. TUMLINS_BENCH_KEPT=off draws each frame
    // afresh; =alternate draws every other frame afresh with a second list, and prints both halves' medians.
    const char* kept = std::getenv("TUMLINS_BENCH_KEPT");
    const std::string keptMode = kept ? kept : "on";
    DrawList list;
    list.KeepQuadsBetweenFrames(keptMode != "off");
    DrawList fresh;
    Canvas canvas;
    Canvas freshCanvas;
    std::vector<double> drawing;
    std::array<std::vector<double>, 2> halves;
    std::array<std::vector<double>, 2> halvesDrawing;
    std::vector<double> keptDrawn;
    // The game's list has kept its quads since it first drew the camp; this one works out every sprite in its first
    // frame, which no frame of play does (about 2 ms): that frame is drawn before the sample.
    session.StepFrames(1);
    list.CollectScene();
    list.Paint(canvas);
    for (int i = 0; i < kFrames; ++i) {
        const int ticks = CommonUISystem::Instance()->SecondTicks();
        const double logic = Milliseconds([&] { session.StepFrames(1); });
        const bool ticked = CommonUISystem::Instance()->SecondTicks() != ticks;
        const bool afresh = keptMode == "alternate" && i % 2 == 1;
        DrawList& drawn = afresh ? fresh : list;
        drawing.push_back(Milliseconds([&] {
            drawn.CollectScene();
            drawn.Paint(afresh ? freshCanvas : canvas);
        }));
        if (afresh) {
            list.CollectScene();
            list.Paint(canvas);
        }
        keptDrawn.push_back(static_cast<double>(list.KeptDrawn()));
        halves[afresh].push_back(logic + drawing.back());
        halvesDrawing[afresh].push_back(drawing.back());
        costs.frames.push_back(logic + drawing.back());
        if (ticked)
            costs.tickFrames.push_back(costs.frames.back());
    }
    if (keptMode == "alternate") {
        for (auto* half : {&halves[0], &halves[1], &halvesDrawing[0], &halvesDrawing[1]})
            std::ranges::sort(*half);
        std::printf("kept quads, then afresh: frame %.3f, %.3f ms; draw list %.3f, %.3f ms\n",
                    Percentile(halves[0], 50), Percentile(halves[1], 50), Percentile(halvesDrawing[0], 50),
                    Percentile(halvesDrawing[1], 50));
    }
    std::ranges::sort(keptDrawn);
    size_t widgets = 0;
    size_t others = 0;
    for (const DrawList::Item& item : list.Items())
        (item.graphic->IsWidget() ? widgets : others) += item.kept == DrawList::kNotKept;
    std::printf("items drawn from kept quads (median), anew, other renderers, widgets: %.0f, %zu, %zu, %zu\n",
                Percentile(keptDrawn, 50), list.DrawnAnew(), others, widgets);
    std::ranges::sort(costs.frames);
    std::ranges::sort(drawing);
    std::ranges::sort(costs.tickFrames);
    costs.drawing = Percentile(drawing, 50);
    costs.quads = list.PaintedCount();
    costs.save = Median(15, [] { Game::Instance()->SaveCurrentSceneAndPlayerData(); });
    // The set is written behind play, which has many frames for it; each save here starts once the last is on disk.
    std::vector<double> framesWithSave;
    for (int i = 0; i < 15; ++i) {
        SaveSet::Request(0);
        framesWithSave.push_back(Milliseconds([&] { session.StepFrames(1); }));
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(framesWithSave);
    costs.frameWithSave = Percentile(framesWithSave, 50);
    // What a shop card's purchase does beside dropping what it bought: the price, the report, the count of its limit
    // and the save.
    const Shared<MatchObjectDefinition> card =
        MatchObjectDefinition::GetDefinition(PrefabDB::kPrefabName_DragonCrimson1);
    std::vector<double> framesWithPurchase;
    for (int i = 0; i < 15; ++i) {
        framesWithPurchase.push_back(Milliseconds([&] {
            Spend sale =
                ShopPurchase::Sale(card, CurrencyID::Emblems, 0, EnumEconSpendType::BUY_ITEM, [] { return true; });
            sale.limitCounted = card->PrefabName;
            sale.Make();
            session.StepFrames(1);
        }));
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(framesWithPurchase);
    costs.frameWithPurchase = Percentile(framesWithPurchase, 50);
    // The longest frame of a load is the one that builds the camp.
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        Game::Instance()->LoadLevel(Level::LevelHomeID);
        loads.push_back(Samples(200, [&] { session.StepFrames(1); }).back());
        session.Settle();
    }
    costs.load = std::ranges::min(loads);
    return costs;
}

// The frames in which the player asks to link the account with a provider, the median: the set is saved to disk within
// the frame, as it stands, before the link goes out to the server. Each link is undone once its answer has come, and
// the next is asked once that undoing's save is on disk, as each measured save follows the last.
double FrameWithAccountLink(Session& session) {
    const Ref<FirebaseSystem> account = FirebaseSystem::Instance();
    // The call goes out once its save is on disk, which the frames here, run at full speed, would outrun.
    const auto awaitAnswer = [&](const bool& answered, const char* what) {
        for (int frame = 0; frame < 600; ++frame) {
            if (answered)
                return;
            ZoSaveLoad::WaitForDisk();
            session.StepFrames(1);
        }
        throw Error(Format("{0} had no answer in 10 s", what));
    };
    std::vector<double> frames;
    for (int i = 0; i < 15; ++i) {
        bool answered = false;
        const auto heard = [&](const std::string&) { answered = true; };
        frames.push_back(Milliseconds([&] {
            account->SignInWith(SignInProvider::Facebook, heard, heard);
            session.StepFrames(1);
        }));
        awaitAnswer(answered, "the account's link");
        if (!account->IsProviderLinked(SignInProvider::Facebook))
            throw Error("the account was not linked");
        answered = false;
        account->Unlink(SignInProvider::Facebook, heard, heard);
        awaitAnswer(answered, "the link's undoing");
        if (account->IsProviderLinked(SignInProvider::Facebook))
            throw Error("the account's link was not undone");
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(frames);
    return Percentile(frames, 50);
}

// The frames in which the player gives a friend a gift, the median: an ask that the server records as it is asked,
// which goes out once the save that holds it is on disk (`ServerAsks`). The friend is one of the players whose request
// waits for a new player; the server takes the day's first gift to them and refuses the others, whose answers come
// after the frames measured. Each gift is asked once the last one's answer has come and its save is on disk.
double FrameWithGift(Session& session) {
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    friends->RefreshMessageList();
    session.Wait(2);
    const auto request = std::ranges::find_if(friends->messageList, [](const FriendsData_Message& message) {
        return message.MessageType == FriendsMessageType::FriendsRequest;
    });
    if (request == friends->messageList.end())
        throw Error("no friend's request waits for the player");
    const std::string uid = request->UID;
    friends->AcceptFriendAndRefresh(uid);
    session.Wait(3);
    std::vector<double> frames;
    for (int i = 0; i < 15; ++i) {
        frames.push_back(Milliseconds([&] {
            friends->SendGift(uid, {}, {});
            session.StepFrames(1);
        }));
        for (int frame = 0; !ServerAsks::Open("social-send_gift").empty(); ++frame) {
            if (frame == 600)
                throw Error("a gift's ask was not settled in 10 s");
            // The ask goes out once its save is on disk, which the frames here, run at full speed, would outrun.
            ZoSaveLoad::WaitForDisk();
            session.StepFrames(1);
        }
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(frames);
    return Percentile(frames, 50);
}

// The frames in which the player accepts a friend's gift, the median: the accept is in the saves as asked before the
// server hears of it, and goes there once the save that holds it is on disk. The friend is the one given gifts above,
// whose friendship began today, so that the server has no gift of theirs to take and refuses each accept, whose answer
// comes after the frames measured. Each gift is accepted once the last one's answer has come and its save is on disk.
double FrameWithGiftAccepted(Session& session) {
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    friends->RefreshMyFriendsList();
    session.Wait(2);
    if (friends->MyFriendList.empty())
        throw Error("the player has no friend whose gift to accept");
    const std::string uid = friends->MyFriendList.front().UID;
    std::vector<double> frames;
    for (int i = 0; i < 15; ++i) {
        frames.push_back(Milliseconds([&] {
            friends->AcceptGiftOnly(uid);
            session.StepFrames(1);
        }));
        for (int frame = 0; !friends->AskedGifts().empty(); ++frame) {
            if (frame == 600)
                throw Error("a gift's accept had no answer in 10 s");
            ZoSaveLoad::WaitForDisk();
            session.StepFrames(1);
        }
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(frames);
    return Percentile(frames, 50);
}

// The frames in which the player claims a mail's gift, and those in which its gift is granted as the document's answer
// comes, each the median: the claim is in the saves before the mail's document hears of it, and goes there once the
// save that holds it is on disk; the grant and its mark are saved together. Each mail, of a gem, comes from the server
// and is read into the player's mails first; the next is claimed once the last one's gift is granted and its save is
// on disk.
std::pair<double, double> FrameWithMailClaim(Session& session) {
    const Ref<Mail_User> user = Mail_User::Instance();
    std::vector<double> frames;
    std::vector<double> grants;
    for (int i = 0; i < 15; ++i) {
        const std::string id = std::to_string(6000 + i);
        session.Sdk().Steer(
            {"mail", R"({"id":)" + id +
                         R"(,"title":"A note","content":"Hello","gift":[{"name":"gems","num":1,"target":""}]})"});
        Shared<Mail_Reward> mail;
        for (int frame = 0; !mail; ++frame) {
            if (frame == 600)
                throw Error("the mail " + id + " was not read in 10 s");
            session.StepFrames(1);
            if (const Shared<Mail_Reward>* found = user->mails.Find(id))
                mail = *found;
        }
        ZoSaveLoad::WaitForDisk();
        const std::string grant = Concat("mail_", Mail_User::CollectionName, "_", id);
        frames.push_back(Milliseconds([&] {
            user->MailReceived(mail);
            session.StepFrames(1);
        }));
        for (int frame = 0; !SaveSet::WasGranted(grant); ++frame) {
            if (frame == 600)
                throw Error("the claim of the mail " + id + " was not granted in 10 s");
            ZoSaveLoad::WaitForDisk();
            const double took = Milliseconds([&] { session.StepFrames(1); });
            if (SaveSet::WasGranted(grant))
                grants.push_back(took);
        }
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(frames);
    std::ranges::sort(grants);
    return {Percentile(frames, 50), Percentile(grants, 50)};
}

// The frames in which the player claims a free row of the battle pass, the median: a claim that no other party hears
// of, whose reward and mark one save holds. The rows are made reached and unclaimed first; each is claimed once the
// last one's save is on disk.
double FrameWithPassClaim(Session& session) {
    const Ref<BattlePassActivity> pass = BattlePassActivity::Instance();
    constexpr int kRows = 15;
    if (pass->m_curentLevel < kRows)
        pass->SetLevel(kRows);
    std::fill_n(pass->m_receiveNormal.begin(), std::min<size_t>(kRows, pass->m_receiveNormal.size()), false);
    session.Wait(3);
    ZoSaveLoad::WaitForDisk();
    std::vector<double> frames;
    for (int level = 1; level <= kRows; ++level) {
        frames.push_back(Milliseconds([&] {
            if (!pass->ReceiveNormal(level))
                throw Error(Format("the battle pass's row {0} could not be claimed", level));
            session.StepFrames(1);
        }));
        ZoSaveLoad::WaitForDisk();
    }
    std::ranges::sort(frames);
    return Percentile(frames, 50);
}

// Wins the first levels, as a player of some months has, and comes back to the camp, whose HUD then shows every entry
// that the calendar's events, the passes and the offers give it.
void PlayForMonths(Session& session) {
    for (int level = 1; level <= kLevelsWon; ++level)
        if (const Shared<LevelData> data = LevelManager::GetActiveLevelData(level); data && !data->EverCompleted())
            data->TimesWon = 1;
    SetUp::Enter(session, Level::LevelHomeID);
    session.Wait(3);
    UIManager::Instance()->CloseAllUI();
    session.Wait(1);
}

// What the camp holds as it is measured.
void ReportCrowd() {
    size_t objects = 0;
    size_t creatures = 0;
    for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects())
        if (object && SetUp::IsOnBoard(object)) {
            ++objects;
            creatures += object->IsAMonster() ? 1 : 0;
        }
    std::printf("the camp holds %zu objects, %zu of them creatures\n", objects, creatures);
}

void ReportHudEntries() {
    std::vector<std::string> shown;
    if (const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel())
        for (const Ref<Button>& button : hud->GetComponentsInChildren<Button>())
            if (button && button->Object()->IsActiveInHierarchy())
                shown.push_back(button->ObjectName());
    std::printf("%zu buttons on the HUD: %s\n", shown.size(), Text::Join(", ", shown).c_str());
}

// The areas of a change: a level, the event levels of the calendar's live event and salon, the merge garden when its
// event runs, and the camp between them. Gives the area that the change reached: a level's id, the garden's board, or
// nothing when the garden's entry did not open its board.
std::string ChangeArea(Session& session, int change) {
    static const std::array kAreas{"Level_1_4", "Level_Event_Moon", "Level_Event_Salon"};
    const auto reached = [] { return Game::ActiveLevel() ? Game::ActiveLevel()->ID : std::string(); };
    if (change % 2 == 0) {
        SetUp::Enter(session, Level::LevelHomeID);
        return reached();
    }
    if (change % 8 == 7 && CommonUISystem::MainPanel()) {
        CommonUISystem::MainPanel()->EnterMiniGame();
        session.Wait(2);
        const bool board = UIManager::Instance()->ContainesUI("Vgui/UIPanel_VorivTwo");
        UIManager::Instance()->CloseAllUI();
        session.Wait(1);
        return board ? "the merge garden's board" : "";
    }
    SetUp::Enter(session, kAreas[static_cast<size_t>(change / 2) % kAreas.size()]);
    return reached();
}

void MeasureMemory(Session& session) {
    double afterTen = 0;
    std::map<std::string, int> reached;
    for (int change = 1; change <= 200; ++change) {
        ++reached[ChangeArea(session, change)];
        afterTen = change == 10 ? Megabytes("VmRSS") : afterTen;
    }
    std::vector<std::string> areas;
    for (const auto& [area, count] : reached)
        areas.push_back(Format("{0} {1}", count, area.empty() ? "entries of the garden that opened no board" : area));
    std::printf("the 200 changes of area reached: %s\n", Text::Join(", ", areas).c_str());
    Report("memory after 200 and 10 changes of area (MB)", Megabytes("VmRSS"), afterTen, 1.05);
    Report("peak memory without GL, and its limit (MB)", Megabytes("VmHWM"), 150, 1);
}

// A page of an event's global leaderboard and the player's own rank, as the event's ranking panel asks for them, on a
// backend of its own whose event has `kBoardEntries` entries; against reading that page's rows by their keys.
std::pair<double, double> MeasureLeaderboard() {
    const std::filesystem::path backend = Application::DataFolder() / "leaderboard.db";
    std::filesystem::remove(backend);
    const std::shared_ptr<Platform::DesktopSdk> sdk =
        Platform::DesktopSdk::Create(Application::DataFolder() / "leaderboard", backend);
    sdk->Call("signIn", {});
    const std::string me = sdk->Call("getFirebaseUserId", {}).AsString();
    const std::string key = "event_score_" + DateTime::UtcNow().AddDays(3).ToString("yyyyMMdd");
    const auto call = [&](const std::string& function, const Json& parameters) {
        sdk->Call("cloudfunction", {function, parameters.Dump()});
    };

    sqlite3* database = nullptr;
    sqlite3_open(backend.c_str(), &database);
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* board = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO event_boards VALUES (?, 'rank', ?, ?, 50)", -1, &board, nullptr);
    sqlite3_prepare_v2(database, "INSERT INTO event_board_rows VALUES (?, ?, 'rank', ?, ?, 0, ?)", -1, &row, nullptr);
    RandomSource random;
    // Real players fill every board but the last, which the player joins beside the rivals.
    for (int number = 0; number < kBoardEntries / 50 - 1; ++number) {
        const std::string id = Format("rank_{0}_{1}", key, number);
        sqlite3_bind_text(board, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(board, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(board, 3, number);
        sqlite3_step(board);
        sqlite3_reset(board);
        for (int place = 0; place < 50; ++place) {
            const std::string player = Format("player{0}_{1}", number, place);
            sqlite3_bind_text(row, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 2, player.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(row, 3, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(row, 4, place);
            sqlite3_bind_int(row, 5, random.Range(0, 3200));
            sqlite3_step(row);
            sqlite3_reset(row);
        }
    }
    sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(board);
    sqlite3_finalize(row);
    call("rank-init", Json::Object({{"key", key}, {"score", 500}}));

    std::vector<std::pair<std::string, std::string>> keys;
    sqlite3_stmt* read = nullptr;
    const std::string page = Format("SELECT board, player FROM event_board_rows WHERE event_key = '{0}' ORDER BY score "
                                    "DESC LIMIT 200",
                                    key);
    sqlite3_prepare_v2(database, page.c_str(), -1, &read, nullptr);
    while (sqlite3_step(read) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(read, 1)));
    sqlite3_finalize(read);
    sqlite3_prepare_v2(database, "SELECT board FROM event_board_rows WHERE player = ?", -1, &read, nullptr);
    sqlite3_bind_text(read, 1, me.c_str(), -1, SQLITE_TRANSIENT);
    const std::string own = sqlite3_step(read) == SQLITE_ROW
                                ? reinterpret_cast<const char*>(sqlite3_column_text(read, 0))
                                : throw Error("the player did not join the leaderboard");
    sqlite3_finalize(read);
    keys.emplace_back(own, me);

    const auto topPage = [&] {
        call("level-global_rankinglist", Json::Object({{"collection", "rank_leaderboard"}, {"event", key}}));
    };
    const auto ownRank = [&] { call("rank-get_ranks", Json::Object({{"key", key}, {"leaderboard", own}})); };
    std::printf("%-46s %9.3f\n", "leaderboard: of which the page of 200 (ms)", Median(15, topPage));
    std::printf("%-46s %9.3f\n", "leaderboard: of which the own rank (ms)", Median(15, ownRank));
    const double answer = Median(15, [&] {
        topPage();
        ownRank();
    });
    sqlite3_prepare_v2(database, "SELECT score, place FROM event_board_rows WHERE board = ? AND player = ?", -1, &read,
                       nullptr);
    int64_t sum = 0;
    const double floor = Median(15, [&] {
        for (const auto& [boardId, player] : keys) {
            sqlite3_bind_text(read, 1, boardId.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(read, 2, player.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(read) == SQLITE_ROW)
                sum += sqlite3_column_int(read, 0);
            sqlite3_reset(read);
        }
    });
    sqlite3_finalize(read);
    sqlite3_close(database);
    if (sum == 0)
        throw Error("the leaderboard's rows were not read");
    return {answer, floor};
}

int Measure(int argc, char** argv) {
    LaunchOptions options;
    DateTime now = DateTimeOffset::Parse(kLiveDay).UtcDateTime();
    const std::vector<LaunchOptions::Option> ownOptions{
        {"--now", "ISO-8601", Format("the time at the start ({0})", kLiveDay),
         [&](const std::string& text) { now = DateTimeOffset::Parse(text).UtcDateTime(); }}};
    if (!options.Read(argc, argv, "tumlins-bench [options] [PICTURE.png]", ownOptions))
        return 0;
    options.Apply();
    StartAfresh(Application::DataFolder());
    UseCampWithoutCoast();
    // TUMLINS_CHECK_KEPT_QUADS=1 paints each frame afresh as well and logs any quad kept wrongly.
    if (const char* check = std::getenv("TUMLINS_CHECK_KEPT_QUADS"); check && *check == '1')
        DrawList::CheckKeptQuads(true);
    // Before the game opens its save store, whose writes the floor of a save takes.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchSaveStore));
    std::printf("%-46s %9s %9s\n", "", "figure", "floor");

    // A player waits for each frame's work or for the next frame, whichever is later.
    Session session(options, 1, now);
    // A save's frame is measured as play meets it, with its rows written behind.
    session.SetWritesAwaitedEachFrame(false);
    constexpr double kFrameMilliseconds = 1000 * Engine::kFrameSeconds;
    double launch = 0;
    // Playable once the camp is built and the live service knows the server's time, by which its events start.
    while (!Game::ActiveLevel() || !Game::ActiveLevel()->LoadComplete || !TimeSystem::IsGetServerSuccess())
        launch += std::max(Milliseconds([&] { session.StepFrames(1); }), kFrameMilliseconds);
    Report("launch to the camp, and its idle frames (ms)", launch, Time::FrameCount() * kFrameMilliseconds, 1.5);

    session.Settle();
    SetUp::SkipTutorial(session);
    PlayForMonths(session);
    SetUp::Unfog(session);
    SetUp::Heal(session);
    SetUp::Clear(session);
    const CampCosts quarter = GrowAndMeasure(session, kObjects / 4, kCreatures / 4);
    const CampCosts full = GrowAndMeasure(session, kObjects * 3 / 4, kCreatures * 3 / 4);
    const double frame = Percentile(full.frames, 50);
    ReportCrowd();
    ReportHudEntries();
    Report("frame: logic and draw list (ms)", frame, FrameFloor(full.quads), 3.5);
    Report("frame: 99th percentile and median (ms)", Percentile(full.frames, 99), frame, 4);
    Report("frame: the HUD's second, and the median (ms)", Percentile(full.tickFrames, 50), frame, 1.5);
    std::printf("%-46s %9.3f\n", "frame: the slowest of the HUD's seconds (ms)", full.tickFrames.back());
    std::printf("%-46s %9.3f\n", "frame: of which the draw list (ms)", full.drawing);
    Report("frame: the camp, and a quarter of it (ms)", frame, Percentile(quarter.frames, 50), 4.5);
    Report("save: the camp, and a quarter of it (ms)", full.save, quarter.save, 4.5);
    Report("load: the camp, and a quarter of it (ms)", full.load, quarter.load, 4.5);
    Report("save: the full camp (ms)", full.save, SaveFloor(), 2);
    ReportBeyond("frame: with a save of the camp, and the median", full.frameWithSave, frame, 8);
    ReportBeyond("frame: with a shop card bought, and the median", full.frameWithPurchase, frame, 8);
    ReportBeyond("frame: with an account's link, and the median", FrameWithAccountLink(session), frame, 8);
    ReportBeyond("frame: with a gift to a friend, and the median", FrameWithGift(session), frame, 8);
    ReportBeyond("frame: with a gift accepted, and the median", FrameWithGiftAccepted(session), frame, 8);
    const auto [mailClaim, mailGrant] = FrameWithMailClaim(session);
    ReportBeyond("frame: with a mail's claim, and the median", mailClaim, frame, 8);
    ReportBeyond("frame: with a mail's gift granted as its answer comes, and the median", mailGrant, frame, 8);
    ReportBeyond("frame: with a pass row's claim, and the median", FrameWithPassClaim(session), frame, 8);
    MeasureMemory(session);

    ZoomOut();
    session.Wait(1);
    // Written as it is encoded, as the driver's pictures are: into the first file named, or the data folder.
    const std::filesystem::path picture = options.arguments.empty() ? Application::DataFolder() / "picture.png"
                                                                    : std::filesystem::path(options.arguments.front());
    if (!WriteScreenshotPng(picture))
        throw Error("cannot write " + picture.string());
    Report("draw calls, and their limit", GlRenderer::Instance().DrawCalls(), 50, 1);
    Report("peak memory after a picture, and its limit (MB)", Megabytes("VmHWM"), 150, 1);
    ReportResidentParts();
    std::printf("%zu quads a frame\n", full.quads);
    for (const std::string& file : options.arguments)
        if (file != options.arguments.front())
            std::filesystem::copy_file(picture, file, std::filesystem::copy_options::overwrite_existing);
    session.Quit();
    const auto [leaderboard, rowsByKey] = MeasureLeaderboard();
    Report("leaderboard: a page and the own rank (ms)", leaderboard, rowsByKey, 5);
    for (const std::string& error : session.Errors())
        std::fprintf(stderr, "logged error: %s\n", error.c_str());
    return session.Errors().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return LaunchOptions::Guard("tumlins-bench", [&] { return Measure(argc, argv); });
}
