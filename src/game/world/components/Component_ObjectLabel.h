#pragma once

class DrawnObject;
class Localization_TextObjectToggler;
class SaveData_ObjectLabelComponent;

// The text that floats above an object.
class Component_ObjectLabel : public Component {
public:
    static constexpr float k_verticalSpacer = 0.05f;

    static Ref<Component_ObjectLabel> Create(Ref<DrawnObject> drawnObject, const std::string& newLabel);

    // A term or a plain text.
    void SetLabel(const std::string& newLabel);
    const std::string& localeKey() const { return _localeKey; }
    std::string Text() const;
    // What draws the text.
    Ref<SceneObject> TextObject() const { return m_textObject; }
    void SetText(const std::string& text);
    void SetPosition();
    void Remove();
    Shared<SaveData_ObjectLabelComponent> GetSaveDataObject() const;

    void Update() override;

private:
    // The signs over things, not beings, keep clear of one another: a later sign that would lie over an earlier one
    // rises above it, as the signs of gifts given together at the spring do. The arrow that asks for a tap on the
    // thing under a sign rises above every sign that it would lie on, to the top of such a stack. Once a frame, for
    // all of them.
    static void KeepSignsApart();
    // What the text draws, in world units, were it to stand at `place`.
    std::optional<Rect> DrawnAt(Vec3 place) const;
    // Moves the owner's tap arrow up out of the signs placed, from where the owner put it.
    void KeepArrowAbove(const std::vector<Rect>& signs);

    static constexpr float k_gapBetweenSigns = 0.03f;
    // A change of the rise smaller than this, as a thing's pulse of size gives, leaves the sign where it is.
    static constexpr float k_riseTolerance = 0.01f;

    // Where SetPosition put the text, under its parent.
    Vec3 m_restingPlace;
    // How far it has risen above there to keep clear of the signs before it.
    float m_rise = 0;
    // The owner's tap arrow as this sign last moved it: where the owner put it under its parent, what it draws around
    // its own place in world units (taken once, so that its bob does not move it), and how far it has risen.
    struct Arrow {
        Ref<SceneObject> object;
        Vec3 restingPlace;
        Rect reach;
        float rise = 0;
    };
    std::optional<Arrow> m_arrow;
    Ref<SceneObject> m_textObject;
    Ref<Localization_TextObjectToggler> m_textObjectToggler;
    std::string _localeKey;
    int m_termsRevision = -1; // of the terms the text was read in
    Ref<DrawnObject> m_owner;
};
