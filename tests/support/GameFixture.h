#pragma once

#include "Script.h"

#include <gmock/gmock.h>

// The whole game, started as a new player's and steered with the driver's commands, for what a play script cannot
// set up or see. A test fails if it leaves a logged error that it did not forgive.
class GameTest : public testing::Test {
protected:
    GameTest() { session.Settle(); }
    void TearDown() override { EXPECT_THAT(session.Errors(), testing::IsEmpty()); }

    // Runs driver commands, one a line.
    void Play(const std::string& lines) {
        for (const std::string& line : Text::Split(lines, '\n')) {
            try {
                m_script.Run(line);
            } catch (const Error& failure) {
                throw Error(Text::Trim(line) + ": " + failure.what());
            }
        }
    }

    Session session{Options(), kSeed, std::nullopt};

private:
    static constexpr uint64_t kSeed = 1;

    static LaunchOptions Options() {
        LaunchOptions options;
        options.Apply();
        return options;
    }

    Script m_script{session, kSeed};
};
