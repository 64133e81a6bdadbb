#pragma once

// Keeps the board's own texts readable however small the window or wide the view: the bars and notes of the in-world
// UI, and the signs and floating texts over objects. Each is drawn at its own size where that reads, and grows about
// its own place, whole, where its smallest letters would print under kReadablePixels.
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
    struct Kept {
        LifeId life;
        // Its letters at its own size, in its own units, and that size as its owner set it.
        float letters = 0;
        Vec3 own;
        // The size given it last, by which a size set since by its owner or a tween is told apart.
        Vec3 given;
    };
    static float SmallestLetters(const SceneObject& object);
    static Kept Measured(const SceneObject& object);
    // `pixelsPerOwnUnit`: the pixels of the window that a unit of the object's own size covers at a scale of 1.
    static void Fit(SceneObject& object, Kept& kept, float pixelsPerOwnUnit);

    bool m_children = false;
    std::vector<Kept> m_kept;
};
