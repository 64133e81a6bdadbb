#pragma once

#include "game/core/data/IntVector2.h"
#include "session/Session.h"

class DrawnObject;

class Cell;

// Plays with a mouse and a keyboard: everything here reaches the game as input events.
class Player {
public:
    explicit Player(Session& session) : m_session(session) {}

    void Tap(IntVector2 cell, int times = 1);
    // Taps the middle of the first object of that name, also one that stands in no cell.
    void TapObject(const std::string& name);
    // Drags the first object of that name onto the first object or fixture of the other, and lets go.
    void BringOnto(const std::string& name, const std::string& target);
    void Hold(IntVector2 cell, float seconds);
    void Drag(IntVector2 from, IntVector2 to);
    // A drag with the button still down at its end, and the letting go.
    void Carry(IntVector2 from, IntVector2 to);
    void LetGo();
    // By name, path ending or text.
    void Press(const std::string& name);
    // The pixel that Press would click, scrolling to the widget if need be.
    Vec2 Find(const std::string& name);
    // The pixel that a tap on the cell would press, where the camera stands now.
    Vec2 Find(IntVector2 cell);
    // Pixels count from the bottom left, as the engine's do.
    void Click(Vec2 pixel, int heldFrames = 2);
    void Swipe(Vec2 from, Vec2 to);
    // A swipe that passes through `via` on its way, as a hand that lifts a slot out of a list before it carries it.
    void Swipe(Vec2 from, Vec2 via, Vec2 to);
    // A drag of the view as a hand in a window makes it, from free ground: it goes the take-up that the game does not
    // count and holds still, then goes on as far as the world is to move, and holds still again before letting go.
    void Pan(Vec2 from, Vec2 to);
    void Roll(Vec2 pixel, float notches);
    void Type(const std::string& text);
    void Back();
    // A press and release of a key by name: backquote, return, tab, escape, up, down, left, right, backspace.
    void PressKey(const std::string& name);

    // From now on writes each move of the hand to the file, a line each, or stops writing them (an empty path): see
    // Trace in Player.cpp. With a folder, each drag also leaves there the view as it was when the drag took hold,
    // FRAME.png after the frame of its line, for a script in a window to tell whether what the drag took lies there.
    static void TraceTo(const std::string& path, const std::string& pictures = "");

    // False while a creature hovers in front of what stands there.
    static bool CanGrip(Ref<Cell> cell);
    // What can be pressed now, topmost first.
    static std::vector<UiPointer::Target> Pressable();

private:
    static constexpr float kMargin = 0.85f;
    // How much wider a notch of the wheel makes the view, as the game's camera does.
    static constexpr float kWideningPerNotch = 0.12f;
    // How far a hand in a window moves first, held still after, so that the game takes its drag as one of the view.
    static constexpr float kTakeUpPixels = 40;

    void PressAndMove(Vec2 from, Vec2 to);
    // Presses at the path's first point and moves through the others, still pressed at the last.
    void PressAlong(const std::vector<Vec2>& path);
    // Moves the camera unless both world points are in clear view, so that they span that share of the view.
    void BringIntoView(Vec2 first, Vec2 second, float margin = kMargin);
    // Where a hand in a window takes hold of free ground to drag the world on by SHIFT pixels, the camera having just
    // moved so: nothing stood there, open sky if any, and the way, from the take-up on, keeps off the HUD and the
    // edges.
    static std::optional<Vec2> FreeDragStart(Vec2 shift);
    Ref<DrawnObject> FindNamed(const std::string& name) const;
    // The pixel at which a player would take hold of what stands on the cell, or else hovers over it.
    static Vec2 GripOn(Ref<Cell> cell);
    bool ScrollTo(const std::string& name);

    Session& m_session;
    Vec2 m_heldAt;
    std::vector<Vec2> m_path;
    // The picture of the view as the drag under way took hold, for a trace that keeps them.
    std::string m_viewAtPress;
};
