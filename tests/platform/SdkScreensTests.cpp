#include "platform/device/Screens.h"

#include <gtest/gtest.h>

namespace {

// Presses the back key and lets it go, a frame each, and steps a frame more: true if the game saw it let go.
bool TheGameHearsBack() {
    for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
        Input::Push({.kind = kind, .index = static_cast<int>(Key::Back)});
        Engine::Step();
    }
    const bool heard = Input::KeyUp(Key::Back);
    Engine::Step();
    return heard;
}

// A sheet takes the back key from the game while it shows, as its way out. One still showing as its world ends, as at
// a second start of the game in one process, leaves the key to the next world, whether its screens end with the world
// or outlive it.
TEST(SdkScreens, ASheetShowingAsItsWorldEndsLeavesTheBackKeyToTheNextWorld) {
    for (const bool screensOutliveTheWorld : {false, true}) {
        SCOPED_TRACE(screensOutliveTheWorld ? "screens that outlive the world" : "screens that end with it");
        auto screens = std::make_unique<Platform::Screens>();
        int waysOut = 0;
        const auto show = [&] { screens->ShowSheet("Share", "", {{"SdkCancel", "Cancel", [&] { ++waysOut; }}}); };
        show();
        Engine::Step();
        EXPECT_FALSE(TheGameHearsBack());
        EXPECT_EQ(waysOut, 1);

        show();
        Engine::Step();
        if (!screensOutliveTheWorld)
            screens.reset();
        Engine::EndWorld();
        Engine::Step();
        EXPECT_TRUE(TheGameHearsBack());
        EXPECT_EQ(waysOut, 1);
    }
}

} // namespace
