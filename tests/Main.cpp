#include "base/Digest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Terms.h"
#include "engine/host/LeakCheck.h"
#include "engine/internal/TemplateBook.h"
#include "game/core/debug/ConsoleSwitches.h"
#include "game/core/time/TimerSystem.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/helpers/SDKHelper.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Gives each test a new start of the game in a data folder of its own, so that a test run after others in one process
// (a filter of several, a shuffle) starts as it does in a process of its own: the world that the test before made
// ends as a quitting game's does, and the managers that it used are made anew on their next use.
class ProcessStateReset : public testing::EmptyTestEventListener {
public:
    ProcessStateReset()
        : m_root(Application::DataFolder()),
          m_content(Assets::Folder()),
          m_zoneOffset(WallClock::ZoneOffset()),
          m_locale(Application::SystemLocale()),
          m_terms(Terms::Resolver()),
          m_supportEndpoint(SDKHelper::SupportEndpoint()) {}

private:
    void OnTestStart(const testing::TestInfo&) override {
        const Files::Path folder = m_root / ToText(++m_started);
        std::filesystem::create_directories(folder);
        Application::SetDataFolder(folder);
        Assets::SetFolder(m_content);
        WallClock::SetSource({});
        WallClock::SetZoneOffset(m_zoneOffset);
        Application::SetSystemLocale(m_locale);
        Random::Seed(1);
        // A game played in the test before seeds the ids that its backend draws, and two devices of this test would
        // draw the same.
        Digest::SeedRandomBytes(std::nullopt);
        // A test of labels takes the game's terms away to see their keys.
        Terms::SetResolver(m_terms);
        m_sinksBefore = Log::AddSink({});
        Log::RemoveSink(m_sinksBefore);
        TimerSystem::ResetForTests();
        Oxa::TimerSystem::ForgetServerTime();
        // A test that throws a switch of the developer console, as one that wants a copy after every merge does,
        // leaves it thrown.
        ConsoleSwitches::TEST_SimulateAndroidBackButtonPress = false;
        ConsoleSwitches::TEST_ALWAYS_PROGRESSION_DUPE = false;
        ConsoleSwitches::TEST_CHALLENGES_MODE_ENABLED = false;
        ConsoleSwitches::ShowConsoleButtonPressed = false;
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // A log's listener that a test added and left, as one does that throws before it takes it off, writes to what
        // the test has let go: it goes before anything else logs, the end of the test's world first of all.
        for (int sink = m_sinksBefore, last = Log::AddSink({}); sink <= last; ++sink)
            Log::RemoveSink(sink);
        // What another thread logged waits for the main thread to log: it belongs to this test, not to the next one's
        // listeners, which would take it for their own error.
        Log::DeliverWaiting();
        // A listener to the play time reported writes to the test's own locals, and a poll of the support service that
        // a test pointed at its own server asks one that is gone.
        SDKHelper::OnEngagementTime = {};
        SDKHelper::SupportEndpoint() = m_supportEndpoint;
        Engine::EndWorld();
        // A store of orders made alone in the next test has no game to save the set nor a save store to follow to the
        // disk: the ended game's hooks and its store's writes, which may have failed for good, would hold back what
        // the store does once an order is saved.
        SaveSet::SetHooks({});
        ZoSyncManager::SetEnabled(false);
        // A template that a test registered, or registered over one of the game's, would stand in the next tests.
        Templates::Internal::RestoreRegistered();
    }

    Files::Path m_root;
    Files::Path m_content;
    // The device's own, as the run found them.
    TimeSpan m_zoneOffset;
    std::string m_locale;
    // As start-up set it.
    std::function<std::string(const std::string&)> m_terms;
    std::string m_supportEndpoint;
    int m_started = 0;
    int m_sinksBefore = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Every test checks the quads that a frame keeps and stops at a held value written outside the save set, unless
    // the environment says otherwise; the save set's watch stops it at a change that no save asked for, unless
    // TUMLINS_CHECK_SAVES says log or 0 (tests/CMakeLists.txt).
    setenv("TUMLINS_CHECK_KEPT_QUADS", "1", 0);
    setenv("TUMLINS_CHECK_HELD_WRITES", "1", 0);
    setenv("TUMLINS_CHECK_SAVES", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    // TUMLINS_CONTENT runs the tests on another content folder, such as one with a planted mistake.
    if (const char* content = std::getenv("TUMLINS_CONTENT"); content && *content)
        Assets::SetFolder(content);
    Templates::Internal::KeepRegistered();
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    const int status = RUN_ALL_TESTS();
    CheckForLeaks();
    return status;
}
