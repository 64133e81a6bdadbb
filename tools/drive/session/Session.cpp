#include "Session.h"

#include "base/Format.h"
#include "game/app/Game.h"
#include "game/app/GameEntry.h"
#include "game/app/loader/FatalFailurePopup.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/GameStateID.h"
#include "game/level/Level.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/Toast.h"
#include "game/world/objects/DrawnObject.h"

#include <thread>

namespace {

constexpr const char* kFirstStart = "2026-06-10T10:00:00Z";
constexpr int64_t kTicksPerFrame = 166'667;

bool IsUnderWay(Ref<DrawnObject> object) {
    using enum MatchStateID;
    // Creatures are always on their way somewhere.
    if (object->IsABeing())
        return object->IsInState({Matching});
    return object->IsInState({SwoopingToCell, SwoopingToOffGridLocation, Matching, FlyingToUI, Dying, Sorting});
}

// Empty unless the game has given up and asks the player to quit.
std::string FatalFailureText() {
    const Ref<Game> game = Game::Instance();
    if (!game || !game->fatalFailurePopup || !game->fatalFailurePopup->Object()->IsActiveInHierarchy())
        return {};
    std::vector<std::string> lines;
    for (const Ref<Label> label : game->fatalFailurePopup->Object()->GetComponentsInChildren<Label>())
        if (!label->GetText().empty() && !label->Object()->GetComponentInParent<Button>() &&
            !Lists::Contains(lines, label->GetText()))
            lines.push_back(label->GetText());
    return Text::Join(" | ", lines);
}

// The seed of a run's random bytes: a new install's ids and every id drawn after them. Fresh folders given one seed
// draw alike, while a restart (whose clock has moved on) or another player on a shared backend draws ids of its own.
uint64_t BytesSeed(uint64_t seed, DateTime start, const std::vector<Files::Path>& stores) {
    uint64_t mixed = seed ^ 0xA0761D6478BD642F;
    const auto mix = [&](uint64_t value) { mixed = (mixed ^ value) * 0xE7037ED1A0B428DB + 0x8EBC6AF09C88C6E3; };
    mix(static_cast<uint64_t>(start.Ticks()));
    for (const Files::Path& store : stores)
        mix(Digest::Crc32(Files::Read(store).value_or("")));
    return mixed;
}

} // namespace

Session::Session(const LaunchOptions& options, uint64_t seed, std::optional<DateTime> start, const Device& device)
    : m_clockFile(options.dataFolder / "driver-clock"),
      m_dataFolder(options.dataFolder),
      m_backendFile(options.backendFile.empty() ? options.dataFolder / "backend.db" : options.backendFile) {
    m_sink = Log::AddSink([this](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Error && !Lists::Contains(m_errors, message))
            m_errors.push_back(message);
    });
    m_now = start ? *start : DateTimeOffset::Parse(Files::Read(m_clockFile).value_or(kFirstStart)).UtcDateTime();
    WallClock::SetSource([this] { return m_now; });
    WallClock::SetZoneOffset(device.zoneOffset);
    Random::Seed(seed);
    Digest::SeedRandomBytes(BytesSeed(seed, m_now, {m_backendFile, options.dataFolder / "device.db"}));
    m_sdk = Platform::DesktopSdk::Create(options.dataFolder, options.backendFile);
    for (const auto& [key, value] : device.remoteValues)
        m_sdk->Steer({"remote", key, value});
    NativeBridge::Install(m_sdk);
    StartGame();
}

Session::~Session() {
    Log::RemoveSink(m_sink);
    WallClock::SetSource([end = m_now] { return end; });
}

void Session::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A server answers in real time.
        if (Http::PendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        m_now = m_now.AddTicks(kTicksPerFrame);
        Engine::Step();
        // The saves are written on a thread of its own: what waits for a write goes on in the next frame, as on a
        // quick device, and not after as many frames as the machine's load makes the write take.
        if (const Ref<ZoSyncManager> saves = ZoSyncManager::Instance(); saves && m_writesAwaited)
            saves->AwaitWrites();
        NoteTheTip();
        if (m_afterFrame)
            m_afterFrame();
    }
}

void Session::NoteTheTip() {
    constexpr size_t kTipsKept = 10;
    std::string tip = Toast::ShownText();
    if (!tip.empty() && tip != m_tipOnScreen) {
        m_tipsRisen.push_back(tip);
        if (m_tipsRisen.size() > kTipsKept)
            m_tipsRisen.pop_front();
    }
    m_tipOnScreen = std::move(tip);
}

void Session::Wait(float seconds) {
    StepFrames(Math::RoundToInt(seconds / Engine::kFrameSeconds));
}

std::string Session::WhatIsUnderWay() {
    const Ref<Game> game = Game::Instance();
    // The merge garden plays in a scene of its own, on its board panel.
    if (game && Scenes::ActiveName() == SceneNames::kVorivTwo && !game->IsSceneLoadPending()) {
        if (!UIManager::Instance()->ContainesUI("Vgui/UIPanel_VorivTwo"))
            return "a load";
        return UIManager::Instance()->IsAnimating() ? "a panel's slide" : std::string();
    }
    // A visited camp has no level; it is at rest once its scene stands.
    if (game && Scenes::ActiveName() == SceneNames::kFriendCamp && Game::GameState == GameStateID::InFriendCamp &&
        !Game::IsChangingScenes && !game->IsSceneLoadPending())
        return UIManager::Instance()->IsAnimating() ? "a panel's slide" : std::string();
    if (!game || Game::GameState != GameStateID::InLevel || Game::IsChangingScenes || game->IsSceneLoadPending() ||
        Game::isInLoadingScene() || !Game::ActiveLevel() || !Game::ActiveLevel()->LoadComplete)
        return "a load";
    if (UIManager::Instance()->IsAnimating())
        return "a panel's slide";
    // The board stands still behind a shop, a tip or a dialog, and what was moving goes on when that is closed.
    const bool paused = Game::IsSimulationPaused();
    if (paused && UIManager::Instance()->HasUIShow())
        return {};
    for (const Ref<DrawnObject> object : DrawnObject::GetAllDrawnObjects())
        if (object && IsUnderWay(object))
            return Format("{0} ({1}){2}", object->GetPrefabName(), object->MatchState(),
                          paused ? ", in a level that is paused with no panel open" : "");
    return {};
}

void Session::Settle() {
    constexpr int kPatienceInFrames = 60 * 60;
    // One thing often starts the next a frame or two after it ends.
    constexpr int kQuietFrames = 6;
    std::string busy;
    for (int frame = 0, quiet = 0; frame < kPatienceInFrames; ++frame) {
        StepFrames(1);
        // Nothing ends that wait: the game stands still until it is closed.
        if (const std::string fatal = FatalFailureText(); !fatal.empty())
            throw Error("the game cannot go on: " + fatal);
        const std::string underWay = WhatIsUnderWay();
        quiet = underWay.empty() ? quiet + 1 : 0;
        if (quiet == kQuietFrames)
            return;
        busy = underWay.empty() ? busy : underWay;
    }
    throw Error("still under way after 60 s: " + busy);
}

void Session::Away(double seconds) {
    Engine::SetPaused(true);
    m_now = m_now.AddSeconds(seconds);
    Engine::SkipRealTime(seconds);
    Engine::SetPaused(false);
    StepFrames(2);
}

void Session::Quit() {
    Engine::Shutdown();
    Files::WriteAtomic(m_clockFile, m_now.AddSeconds(1).ToString("s") + "Z");
}

bool Session::Forgive(const std::string& text) {
    return std::erase_if(m_errors, [&](const std::string& error) { return Text::Contains(error, text); }) > 0;
}
