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

private:
    Ref<SceneObject> m_textObject;
    Ref<Localization_TextObjectToggler> m_textObjectToggler;
    std::string _localeKey;
    Ref<DrawnObject> m_owner;
};
