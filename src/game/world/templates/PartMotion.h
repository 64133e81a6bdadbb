#pragma once

class DrawnObject;

// Sway and Flap turn about the picture's pivot; Breathe squashes and stretches.
NAMED_ENUM(PartMotionID, Sway, Breathe, Pulse, Spin, Bob, Flap);

// Keeps one picture of a world object gently moving. It works below the object's own transform, so it never competes
// with punches and pushes, and it rests while the object is withered.
//
// The parts of all running motions are moved in one pass a frame, after the components' updates, from a table that
// holds what each needs in a row of its own (see MoveAll): a camp holds some 1,500 of them, and a walk that read each
// component and then its part waited for both in memory of their own.
class PartMotion : public Component {
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Read as the motion starts.
    PartMotionID Kind = PartMotionID::Sway;
    // Where the part stands at rest, under its parent: where it stood as its motion began.
    Vec3 RestingPlace() const { return m_started ? m_restPosition : Object()->LocalPosition(); }

    // A watch over the part of a running bob, for one that would otherwise read what the part draws in every frame to
    // see whether it reaches further than before (see ClearOfTheHud): the bob only moves the part up and down between
    // two heights (BobHeights), and what a picture covers at a height between two lies within what it covers at those
    // two, so the watcher takes in what it covers at both and needs no word of the bob's own moves. The pass wakes the
    // watcher as it finds that something else has changed the part's pose or an ancestor's since it left it.
    static constexpr int kNoWatch = -1;
    // A watch of the bob that moves `part`, or kNoWatch where none runs.
    static int WatchBob(const SceneObject& part, Component& watcher);
    // The lowest and the highest height under its parent to which the watched bob moves `part`; none once the bob has
    // stopped, or where it watches another part.
    static std::optional<std::array<float, 2>> BobHeights(int watch, const SceneObject& part);
    // Takes in the part's pose now, as the watcher has just read what the part draws at both heights. False once the
    // bob has stopped, which ends the watch.
    static bool TakeIn(int watch);
    // Whether the part's pose is as the pass left it: nothing else has changed it or an ancestor's since.
    static bool Holds(int watch);
    static void Unwatch(int watch);

private:
    void Join();
    void Leave();
    // Moves the part of each running motion by the frame's time.
    static void MoveAll();

    Ref<DrawnObject> m_owner;
    bool m_started = false;
    Vec3 m_restPosition;
    Vec3 m_restScale;
    // Wakes the watcher of a row and breaks its watch.
    static void Break(int watch);

    // Where it stood in the table when it left it, from which it goes on.
    float m_time = 0;
    // Its row in the table while it runs.
    uint32_t m_row = kNoRow;
    static constexpr uint32_t kNoRow = ~0u;
};
