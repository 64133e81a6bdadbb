#pragma once

#include "game/hud/effects/FloatingText.h"

class FloatingText;
class Localization_TextObjectToggler;

// The one floating tip in the middle of the screen. A new tip replaces the old one at once.
class Toast {
public:
    // How long a tip shows, from its rise to the end of its fading.
    static constexpr float kSeconds = 2;

    // `keepClearOf`, in screen pixels, is what the tip must not cover, such as the object that it speaks of and what a
    // lesson lights: the tip then rises just under or just over one of them, where it covers none, as near as it can to
    // where it usually rises.
    static void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor,
                        TextTypeID typeID = TextTypeID::Text, const std::vector<Rect>& keepClearOf = {});
    // Takes the tip away at once, as a screen that covers everything comes up.
    static void Hide();
    // The text of the tip on screen, empty when none shows.
    static std::string ShownText();

private:
    static bool MakeTip();
    // Where the tip's middle starts its rise, in interface units from the middle of the screen.
    static float StartHeight(const std::vector<Rect>& keepClearOf);

    static inline Ref<Widget> m_screenTip;
    static inline Ref<Label> m_text;
};
