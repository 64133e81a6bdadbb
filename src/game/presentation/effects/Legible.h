#pragma once

// Keeps the board's own texts readable however small the window or wide the view: the bars and notes of the in-world
// UI, and the signs and floating texts over objects. Each is drawn at its own size where that reads, and grows about
// its own place, whole, where its smallest letters would print under kReadablePixels, as a label prints them after
// shrinking to fit its size.
class Legible : public Component {
public:
    // The least em, in pixels of the window, that the letters of every language read at: the gallery asks 9 of an
    // alphabet and 10 of Chinese, Japanese and Korean.
    static constexpr float kReadablePixels = 10;

    // On the board's in-world UI root: keeps each thing placed under it readable.
    static void KeepChildrenReadable(Ref<SceneObject> root);
    // On a thing of the world's own scale, such as a sign or a floating text: keeps it readable.
    static void KeepReadable(Ref<SceneObject> object);

    void LateUpdate() override;
    void CloneOnto(SceneObject& copy) const override;

private:
    // A text below a kept thing: a label or a text in the world.
    struct Part {
        // What its letters are measured from; a size of -1 until they are, and for a text that is gone.
        struct Inputs {
            float size = -1;
            Vec2 box;
            uint64_t words = 0;
            bool shown = false;

            bool operator==(const Inputs&) const = default;
        };
        Ref<Label> label;
        Ref<WorldText> text;
        Inputs measured;
    };
    struct Kept {
        LifeId life;
        // Its texts as first seen, and the smallest of their letters at its own size, in its own units.
        std::vector<Part> parts;
        float letters = 0;
        // Its size as its owner set it.
        Vec3 own;
        // The size given it last, by which a size set since by its owner or a tween is told apart.
        Vec3 given;
    };
    static Kept Seen(const SceneObject& object);
    static Part::Inputs InputsOf(const Part& part);
    // Measures its texts again where any of them has changed since they were measured.
    static void Measure(const SceneObject& object, Kept& kept);
    // `pixelsPerOwnUnit`: the pixels of the window that a unit of the object's own size covers at a scale of 1.
    static void Fit(SceneObject& object, Kept& kept, float pixelsPerOwnUnit);

    bool m_children = false;
    std::vector<Kept> m_kept;
};
