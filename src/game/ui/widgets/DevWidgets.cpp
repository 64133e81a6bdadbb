/*
 * Builds the developer panels' parts from the theme's ordinary nodes and writes their texts
 * straight onto the labels.
 */
#include "game/ui/widgets/DevWidgets.h"

#include "engine/widgets/Label.h"
#include "game/ui/text/Toast.h"

namespace {

constexpr float kWideDialog = 900;

} // namespace

UiNode DevButton(const UiNode& parent, const std::string& name, const std::string& text, UiHandler<> click,
                 ButtonStyle style) {
    const UiNode button = parent.Button(name, "", click, style);
    // The button is made with an empty text and labelled afterwards, so the text is shown as it
    // stands.
    button.Get<Label>()->SetText(text);
    return button;
}

UiNode DevCaption(const UiNode& parent, const std::string& text) {
    return parent.Label("Caption", text).FillWidth();
}

UiNode DevDialog(const UiNode& root, const std::string& title, UiHandler<> close) {
    const UiNode body = root.TitledDialog(close, kWideDialog);
    // The title is looked up by name, so TitledDialog must have built it first.
    root.Find("Title").Get<Label>()->SetText(title);
    return body;
}

void DevRedTip(const std::string& text) {
    Toast::ShowTip(text, InfoTextColorID::Red, TextTypeID::Text);
}
