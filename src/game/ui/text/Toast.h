#pragma once

#include "game/hud/effects/FloatingText.h"

class FloatingText;
class Localization_TextObjectToggler;

// The one floating tip in the middle of the screen. A new tip replaces the old one at once.
class Toast {
public:
    static void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor,
                        TextTypeID typeID = TextTypeID::Text);
    // Takes the tip away at once, as a screen that covers everything comes up.
    static void Hide();
    // The text of the tip on screen, empty when none shows.
    static std::string ShownText();

private:
    static bool MakeTip();

    static inline Ref<Widget> m_screenTip;
    static inline Ref<Label> m_text;
};
