#pragma once

#include "engine/widgets/Label.h"

#include <string>

// One line of text that the player types, after a click on its object's widget.
class TextInput : public Component {
public:
    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;
    Ref<Label> label;
    // Shown while the text is empty.
    Ref<Label> placeholder;
    // In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    bool isPassword = false;

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text);
    bool HasFocus() const;
    void SetFocus(bool focus);

    void OnCreate() override;
    void OnDisable() override { SetFocus(false); }
    void OnClick() override { SetFocus(true); }
    void Update() override;

private:
    void TakeKeys();

    std::string m_text;
};
