#pragma once

#include "game/hud/effects/FloatingText.h"

class FloatingText;
class Localization_TextObjectToggler;

// The one floating tip in the middle of the screen. A new tip replaces the old one at once.
class Toast {
public:
    // `keepClearOf`, in screen pixels, is what the tip must not cover, such as the object that it speaks of: the tip
    // then rises just under it, or just over it where there is no room below.
    static void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor,
                        TextTypeID typeID = TextTypeID::Text, std::optional<Rect> keepClearOf = {});
    // Takes the tip away at once, as a screen that covers everything comes up.
    static void Hide();
    // The text of the tip on screen, empty when none shows.
    static std::string ShownText();

private:
    static bool MakeTip();
    // Where the tip's middle starts its rise, in interface units from the middle of the screen.
    static float StartHeight(std::optional<Rect> keepClearOf);

    static inline Ref<Widget> m_screenTip;
    static inline Ref<Label> m_text;
};
