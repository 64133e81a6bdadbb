#include "engine/assets/Assets.h"
#include "engine/host/LeakCheck.h"
#include "game/core/time/TimerSystem.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// Puts back before each test what the game keeps for the whole process, so that a test run after others in one process
// (a filter of several) starts as it does in a process of its own.
class ProcessStateReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        TimerSystem::ResetForTests();
        Oxa::TimerSystem::ForgetServerTime();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    // TUMLINS_CONTENT runs the tests on another content folder, such as one with a planted mistake.
    if (const char* content = std::getenv("TUMLINS_CONTENT"); content && *content)
        Assets::SetFolder(content);
    const int status = RUN_ALL_TESTS();
    CheckForLeaks();
    return status;
}
