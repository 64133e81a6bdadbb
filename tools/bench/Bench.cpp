// Measures a crowded camp, and prints each figure beside a floor taken in the same run (docs/performance.md).

#include "base/Format.h"
#include "engine/internal/GlRenderer.h"
#include "game/app/Game.h"
#include "game/core/assets/PrefabDB.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/level/Level.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/sqlite/UEncryptionUtil.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "session/SetUp.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

constexpr int kObjects = 1500;
constexpr int kCreatures = 40;
constexpr int kFrames = 1200;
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
    std::printf("%-46s %9.2f %9.2f %+7.2fms at most %+.2fms%s\n", what, figure, floor, figure - floor, allowedMs,
                figure - floor > allowedMs ? "  MISSED" : "");
}

void Report(const char* what, double figure, double floor, double allowed) {
    std::printf("%-46s %9.2f %9.2f %7.2fx  at most %.2fx%s\n", what, figure, floor, figure / floor, allowed,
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

// What a frame costs at the least: sorting that many sprites in a flat array and emitting a quad for each.
double FrameFloor(size_t quadCount) {
    RandomSource random;
    std::vector<Vec3> sprites(quadCount);
    for (Vec3& sprite : sprites)
        sprite = {random.Value(), random.Value(), random.Value()};
    Canvas canvas;
    return Median(200, [&] {
        std::vector<Vec3> sorted = sprites;
        std::ranges::sort(sorted, {}, &Vec3::z);
        canvas.quads.clear();
        for (const Vec3 sprite : sorted)
            canvas.DrawSolid(Rect::Around(sprite.XY(), {1, 1}), Color::White());
    });
}

// What a save costs at the least: enciphering the camp's text and writing it to SQLite.
double SaveFloor() {
    const std::string text = Game::ActiveLevel()->GetSaveDataObject()->Export().WriteToJson();
    sqlite3* database = nullptr;
    sqlite3_open((Application::DataFolder() / "floor.db").c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE storage (file TEXT PRIMARY KEY, data TEXT)", nullptr, nullptr, nullptr);
    sqlite3_stmt* replace = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO storage VALUES ('camp', ?)", -1, &replace, nullptr);
    int round = 0;
    const double floor = Median(15, [&] {
        const std::string row = UEncryptionUtil::Encrypt(ToText(++round) + text);
        sqlite3_bind_text(replace, 1, row.data(), static_cast<int>(row.size()), SQLITE_STATIC);
        sqlite3_step(replace);
        sqlite3_reset(replace);
    });
    sqlite3_finalize(replace);
    sqlite3_close(database);
    return floor;
}

struct CampCosts {
    std::vector<double> frames;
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
    DrawList list;
    Canvas canvas;
    std::vector<double> drawing;
    costs.frames = Samples(kFrames, [&] {
        session.StepFrames(1);
        drawing.push_back(Milliseconds([&] {
            list.CollectScene();
            list.Paint(canvas);
        }));
    });
    std::ranges::sort(drawing);
    costs.drawing = Percentile(drawing, 50);
    costs.quads = canvas.quads.size();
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
    // What a shop card's purchase does beside dropping what it bought: the price, the report and the count of its
    // limit.
    const Shared<MatchObjectDefinition> card =
        MatchObjectDefinition::GetDefinition(PrefabDB::kPrefabName_DragonCrimson1);
    std::vector<double> framesWithPurchase;
    for (int i = 0; i < 15; ++i) {
        framesWithPurchase.push_back(Milliseconds([&] {
            ShopPurchase::Settle(card, CurrencyID::Emblems, 0, EnumEconSpendType::BUY_ITEM);
            ShopSaveManager::CountLimitedPurchase(card->PrefabName);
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

void MeasureMemory(Session& session) {
    double afterTen = 0;
    for (int change = 1; change <= 200; ++change) {
        SetUp::Enter(session, change % 2 == 1 ? "Level_1_4" : Level::LevelHomeID);
        afterTen = change == 10 ? Megabytes("VmRSS") : afterTen;
    }
    Report("memory after 200 and 10 changes of area (MB)", Megabytes("VmRSS"), afterTen, 1.05);
    Report("peak memory without GL, and its limit (MB)", Megabytes("VmHWM"), 150, 1);
}

int Measure(int argc, char** argv) {
    LaunchOptions options;
    if (!options.Read(argc, argv, "tumlins-bench [options] [PICTURE.png]"))
        return 0;
    options.Apply();
    UseCampWithoutCoast();
    std::printf("%-46s %9s %9s\n", "", "figure", "floor");

    // A player waits for each frame's work or for the next frame, whichever is later.
    Session session(options, 1, std::nullopt);
    constexpr double kFrameMilliseconds = 1000 * Engine::kFrameSeconds;
    double launch = 0;
    while (!Game::ActiveLevel() || !Game::ActiveLevel()->LoadComplete)
        launch += std::max(Milliseconds([&] { session.StepFrames(1); }), kFrameMilliseconds);
    Report("launch to the camp, and its idle frames (ms)", launch, Time::FrameCount() * kFrameMilliseconds, 1.5);

    session.Settle();
    SetUp::SkipTutorial(session);
    SetUp::Unfog(session);
    SetUp::Heal(session);
    SetUp::Clear(session);
    const CampCosts quarter = GrowAndMeasure(session, kObjects / 4, kCreatures / 4);
    const CampCosts full = GrowAndMeasure(session, kObjects * 3 / 4, kCreatures * 3 / 4);
    const double frame = Percentile(full.frames, 50);
    Report("frame: logic and draw list (ms)", frame, FrameFloor(full.quads), 5);
    Report("frame: 99th percentile and median (ms)", Percentile(full.frames, 99), frame, 4);
    std::printf("%-46s %9.2f\n", "frame: of which the draw list (ms)", full.drawing);
    Report("frame: the camp, and a quarter of it (ms)", frame, Percentile(quarter.frames, 50), 4.5);
    Report("save: the camp, and a quarter of it (ms)", full.save, quarter.save, 4.5);
    Report("load: the camp, and a quarter of it (ms)", full.load, quarter.load, 4.5);
    Report("save: the full camp (ms)", full.save, SaveFloor(), 5);
    ReportBeyond("frame: with a save of the camp, and the median", full.frameWithSave, frame, 8);
    ReportBeyond("frame: with a shop card bought, and the median", full.frameWithPurchase, frame, 8);
    MeasureMemory(session);

    ZoomOut();
    session.Wait(1);
    const std::string picture = TakeScreenshotPng();
    Report("draw calls, and their limit", GlRenderer::Instance().DrawCalls(), 50, 1);
    Report("peak memory after a picture, and its limit (MB)", Megabytes("VmHWM"), 150, 1);
    std::printf("%zu quads a frame\n", full.quads);
    for (const std::string& file : options.arguments)
        Files::WriteAtomic(file, picture);
    session.Quit();
    for (const std::string& error : session.Errors())
        std::fprintf(stderr, "logged error: %s\n", error.c_str());
    return session.Errors().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return LaunchOptions::Guard("tumlins-bench", [&] { return Measure(argc, argv); });
}
