#pragma once

#include "engine/theme/UiNode.h"

// The developer panels' parts. Developer texts are fixed English, not terms.
UiNode DevButton(const UiNode& parent, const std::string& name, const std::string& text, UiHandler<> click,
                 ButtonStyle style = ButtonStyle::Green);
UiNode DevCaption(const UiNode& parent, const std::string& text);
// A titled dialog as wide as the developer panels are.
UiNode DevDialog(const UiNode& root, const std::string& title, UiHandler<> close);
// A red toast of fixed English.
void DevRedTip(const std::string& text);
