#pragma once

#include "base/Geometry.h"

#include <string>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Back is Escape on a keyboard.
enum class Key { Back, Enter, Backspace, Space, Left, Right, Up, Down, Shift, Control, Tab, Backquote, N, Count };

// What the window or a script reports.
struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text };

    Kind kind = Kind::MouseMove;
    Vec2 position;
    // The mouse button, the finger or the Key.
    int index = 0;
    float notches = 0;
    std::string text;
};

// The state of mouse, fingers and keys in this frame. Positions are pixels from the bottom left.
// The first finger also acts as the left mouse button; the mouse makes no touches.
namespace Input {

Vec2 MousePosition();
// 0 is the left button, 1 the right, 2 the middle.
bool MouseButton(int button = 0);
bool MouseButtonDown(int button = 0);
bool MouseButtonUp(int button = 0);
// About 0.1 a notch, positive away from the user; 0 while the pointer is over a widget.
float Wheel();
float WheelNotches();

const std::vector<Touch>& Touches();
int TouchCount();

bool KeyHeld(Key key);
bool KeyDown(Key key);
bool KeyUp(Key key);
// While a native screen has captured a key, the three above are false for it.
void SetKeyCaptured(Key key, bool captured);
bool CapturedKeyUp(Key key);
const std::string& TypedText();

// A desktop has no motion sensors: these are false and zero.
bool HasGyroscope();
Vec3 RotationRate();
Vec3 Acceleration();

// Events take effect at the start of a frame. A press and its release never share one.
void Push(const InputEvent& event);
// Forgets what the player has done so far, for a screen that stood in front of what comes next, such as the one that
// hides an area while it is built: every key, button and finger counts as up from now on, without a release being
// reported, and the events that come in before the next frame begins, made while this one ran, are dropped but for
// where they leave the pointer.
void ForgetUntilNextFrame();
// Forgets what the player did in a world that has ended, as above, but at once: the events not yet taken were made in
// it, and those that come in from now on are the next world's.
void ForgetTheWorld();
// For the frame loop.
void BeginFrame();

} // namespace Input
