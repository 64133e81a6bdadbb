#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

void Send(InputEvent::Kind kind, Key key) {
    Input::Push({.kind = kind, .index = static_cast<int>(key)});
}

// A screen that stood in front of the next one, such as a loading screen, keeps what was pressed over it: a release
// that comes after is not reported, nor is what came in while its last frame ran, but the next press counts in full.
TEST(Input, WhatWasPressedBeforeAScreenWentIsForgottenAndTheNextPressCounts) {
    using enum InputEvent::Kind;
    Send(KeyDown, Key::Back);
    Input::Push({MouseDown, {5, 5}, 0});
    Input::BeginFrame();
    ASSERT_TRUE(Input::KeyDown(Key::Back));
    ASSERT_TRUE(Input::MouseButtonDown());

    // Made while the last frame of the screen ran.
    Send(KeyUp, Key::Back);
    Input::Push({MouseUp, {5, 5}, 0});
    Input::Push({MouseMove, {40, 30}});
    Send(KeyDown, Key::Enter);
    Input::ForgetUntilNextFrame();
    EXPECT_FALSE(Input::KeyHeld(Key::Back));
    EXPECT_FALSE(Input::KeyDown(Key::Back));
    EXPECT_FALSE(Input::MouseButton());

    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyUp(Key::Back));
    EXPECT_FALSE(Input::MouseButtonUp());
    EXPECT_FALSE(Input::KeyDown(Key::Enter));
    EXPECT_EQ(Input::MousePosition(), Vec2(40, 30));

    Send(KeyDown, Key::Back);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyDown(Key::Back));
    Send(KeyUp, Key::Back);
    Input::BeginFrame();
    EXPECT_TRUE(Input::KeyUp(Key::Back));
}

// A world that ends forgets what it left queued, but for where that leaves the pointer; what comes in after its end is
// the next world's, whose first frame takes it.
TEST(Input, AWorldsEndDropsWhatItLeftQueuedAndNotWhatComesAfter) {
    using enum InputEvent::Kind;
    Send(KeyDown, Key::Back);
    Input::Push({MouseMove, {40, 30}});
    Engine::EndWorld();
    Send(KeyDown, Key::Enter);
    Input::BeginFrame();
    EXPECT_FALSE(Input::KeyDown(Key::Back));
    EXPECT_TRUE(Input::KeyDown(Key::Enter));
    EXPECT_EQ(Input::MousePosition(), Vec2(40, 30));
}

} // namespace
