#pragma once

#include "GameState.h"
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

    // Closes by their close buttons, for as long as one of them is open, the offers that the game opens by itself once
    // a level is won: the newcomer and bundle gifts, the day's double-reward tips, the first week's panel and, in a
    // strong camp, the step packs and the welcome sale that waits for them.
    void CloseSelfOpeningOffers() {
        const std::vector<std::string> offers = {"UIPanel_NewComerGift",
                                                 "UIPanel_ThreeForTwoGift",
                                                 "UIPanel_ThreeInOneGift",
                                                 "UIPanel_DoublePackTip",
                                                 "UIPanel_DoublePackTip_Christmas",
                                                 "UIPanel_NewbieStepPack_Type2",
                                                 "UIPanel_SevenDayTask",
                                                 "GeneralPackPanel"};
        bool waited = false;
        for (int closed = 0; closed < 12; ++closed) {
            const std::string panels = DescribeGame(session)["panels"].ToString();
            const auto open = std::ranges::find_if(
                offers, [&](const std::string& offer) { return Text::Contains(panels, "/" + offer + "\""); });
            // One that waits for the others to close shows a moment after them.
            if (open == offers.end() && std::exchange(waited, true))
                return;
            if (open == offers.end()) {
                Play("wait 1");
                continue;
            }
            Play("press " + *open + "/Container/Sheet/Close\n wait 1");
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
