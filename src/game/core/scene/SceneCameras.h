#pragma once

// Where the bottom of the game finds the cameras that the features own: the one that looks at the board, the one that
// draws effects over the interface, and the object that a shake of the board's camera moves. Their owner registers
// its answers at start-up; until it has, there are none.
class SceneCameras {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual Ref<Camera> Board() const = 0;
        virtual Ref<Camera> InterfaceEffects() const = 0;
        virtual Ref<SceneObject> ShakeTarget() const = 0;
    };

    // The source outlives every query. Answers the source that it replaces.
    static const Source* SetSource(const Source* source) { return std::exchange(s_source, source); }

    static Ref<Camera> Board() { return s_source ? s_source->Board() : nullptr; }
    static Ref<Camera> InterfaceEffects() { return s_source ? s_source->InterfaceEffects() : nullptr; }
    static Ref<SceneObject> ShakeTarget() { return s_source ? s_source->ShakeTarget() : nullptr; }

private:
    static inline const Source* s_source = nullptr;
    // Names the answer above as needed by every full start-up.
    static const bool s_sourceNeeded;
};
