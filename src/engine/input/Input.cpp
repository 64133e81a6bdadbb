/*
 * Turns queued input events into a state that holds still for a frame and is polled through the
 * query functions. Push only appends to the queue; BeginFrame clears the last frame's changes,
 * then applies events in order until one is refused. The refused event stays at the front with
 * those behind it, so the order of arrival holds across mouse, touch and keys. A key pressed and
 * released between two frames is thus seen down in one frame and up in the next.
 */
#include "engine/input/Input.h"

#include "engine/widgets/UiPointer.h"

namespace {

struct ButtonState {
    bool held = false;
    bool changed = false;

    // False when it has changed in this frame already, so that the event must wait for the next.
    bool Set(bool down) {
        // An event that repeats the present state is taken without effect, so it never holds up
        // the queue.
        if (down == held)
            return true;
        if (changed)
            return false;
        held = down;
        changed = true;
        return true;
    }
    bool WentDown() const { return held && changed; }
    bool WentUp() const { return !held && changed; }
};

struct InputState {
    std::deque<InputEvent> queue;
    Vec2 mouse;
    std::array<ButtonState, 3> buttons;
    std::array<ButtonState, static_cast<size_t>(Key::Count)> keys;
    std::array<bool, static_cast<size_t>(Key::Count)> capturedKeys{};
    std::vector<Touch> touches;
    float notches = 0;
    std::string text;
    // Set by ForgetUntilNextFrame: what is queued by the next BeginFrame is dropped there, not
    // applied.
    bool dropAtNextFrame = false;

    void ForgetLastFrame() {
        for (ButtonState& button : buttons)
            button.changed = false;
        for (ButtonState& key : keys)
            key.changed = false;
        // An ended touch stays listed for the frame in which it ended, so that readers can see it.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches)
            touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
        notches = 0;
        text.clear();
    }

    // Only where the dropped events leave the pointer counts.
    void DropQueued() {
        using enum InputEvent::Kind;
        for (const InputEvent& event : queue)
            if (event.kind == MouseMove || event.kind == MouseDown || event.kind == MouseUp)
                mouse = event.position;
        queue.clear();
    }

    // A press is seen where it happened, so nothing moves the pointer again in its frame.
    bool MoveMouse(Vec2 position) {
        if (buttons[0].changed && position != mouse)
            return false;
        mouse = position;
        return true;
    }

    bool ApplyTouch(const InputEvent& event) {
        const auto touch = std::ranges::find(touches, event.index, &Touch::fingerId);
        const bool isDown = event.kind == InputEvent::Kind::TouchDown;
        // A finger that is not tracked, such as one down when the touches were cleared, is ignored
        // until it goes down again.
        if (touch == touches.end() && !isDown)
            return true;
        if (touch != touches.end() && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended))
            return false;

        const bool isUp = event.kind == InputEvent::Kind::TouchUp;
        // With no touches yet, begin() equals end(), so the first finger down also acts as the
        // left mouse button.
        if (touch == touches.begin()) {
            mouse = event.position;
            if (event.kind != InputEvent::Kind::TouchMove)
                buttons[0].Set(!isUp);
        }
        if (touch == touches.end()) {
            touches.push_back({event.index, event.position});
            return true;
        }
        // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 10.
        touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
        touch->phase = isUp ? TouchPhase::Ended : TouchPhase::Moved;
        return true;
    }

    bool Apply(const InputEvent& event) {
        using enum InputEvent::Kind;
        switch (event.kind) {
        case MouseMove: return MoveMouse(event.position);
        case MouseDown:
        case MouseUp: return MoveMouse(event.position) && buttons.at(event.index).Set(event.kind == MouseDown);
        case KeyDown:
        case KeyUp: return keys.at(event.index).Set(event.kind == KeyDown);
        case Wheel: notches += event.notches; return true;
        case Text: text += event.text; return true;
        default: return ApplyTouch(event);
        }
    }
};

InputState& Devices() {
    static InputState state;
    return state;
}

// A captured key looks idle to ordinary queries and shows its state only to the captor; for a key
// that is not captured it is the reverse.
ButtonState StateOf(Key key, bool asCaptor = false) {
    const auto index = static_cast<size_t>(key);
    return Devices().capturedKeys.at(index) == asCaptor ? Devices().keys.at(index) : ButtonState();
}

} // namespace

namespace Input {

Vec2 MousePosition() {
    return Devices().mouse;
}
bool MouseButton(int button) {
    return Devices().buttons.at(button).held;
}
bool MouseButtonDown(int button) {
    return Devices().buttons.at(button).WentDown();
}
bool MouseButtonUp(int button) {
    return Devices().buttons.at(button).WentUp();
}
float Wheel() {
    return UiPointer::IsOverWidget() ? 0 : Devices().notches * 0.1f;
}
float WheelNotches() {
    return Devices().notches;
}
const std::vector<Touch>& Touches() {
    return Devices().touches;
}
int TouchCount() {
    return static_cast<int>(Devices().touches.size());
}
bool KeyHeld(Key key) {
    return StateOf(key).held;
}
bool KeyDown(Key key) {
    return StateOf(key).WentDown();
}
bool KeyUp(Key key) {
    return StateOf(key).WentUp();
}
void SetKeyCaptured(Key key, bool captured) {
    Devices().capturedKeys.at(static_cast<size_t>(key)) = captured;
}
bool CapturedKeyUp(Key key) {
    return StateOf(key, true).WentUp();
}
const std::string& TypedText() {
    return Devices().text;
}
bool HasGyroscope() {
    return false;
}
Vec3 RotationRate() {
    return {};
}
Vec3 Acceleration() {
    return {};
}
void Push(const InputEvent& event) {
    Devices().queue.push_back(event);
}

// The pointer's position and the key captures are kept. A key still held reads as up, and its
// later release changes nothing.
void ForgetUntilNextFrame() {
    InputState& state = Devices();
    for (ButtonState& button : state.buttons)
        button = {};
    for (ButtonState& key : state.keys)
        key = {};
    state.touches.clear();
    state.notches = 0;
    state.text.clear();
    state.dropAtNextFrame = true;
}

// The queue is emptied at once and the pending drop cancelled, so events pushed after this call
// reach the next frame.
void ForgetTheWorld() {
    ForgetUntilNextFrame();
    InputState& state = Devices();
    state.DropQueued();
    state.dropAtNextFrame = false;
}

void BeginFrame() {
    InputState& state = Devices();
    state.ForgetLastFrame();
    if (std::exchange(state.dropAtNextFrame, false))
        state.DropQueued();
    while (!state.queue.empty() && state.Apply(state.queue.front()))
        state.queue.pop_front();
}

} // namespace Input
