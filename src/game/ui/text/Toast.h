#pragma once

#include "game/presentation/effects/FloatingText.h"

class FloatingText;
class Localization_TextObjectToggler;

// The one floating tip in the middle of the screen. A new tip replaces the old one at once.
class Toast {
public:
    // How long a tip shows, from its rise to the end of its fading.
    static constexpr float kSeconds = 2;

    // `keepClearOf`, in screen pixels, is what the tip must not cover, such as the object that it speaks of, what a
    // lesson lights and the HUD's buttons at the sides: the tip then rises just under or just over one of them, or
    // moved aside, where it covers none, as near as it can to where it usually rises. It keeps clear of
    // `ratherClearOf` as well, such as the signs on the board, where there is room for that.
    static void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor,
                        TextTypeID typeID = TextTypeID::Text, const std::vector<Rect>& keepClearOf = {},
                        const std::vector<Rect>& ratherClearOf = {});
    // Takes the tip away at once, as a screen that covers everything comes up.
    static void Hide();
    // The text of the tip on screen, empty when none shows.
    static std::string ShownText();

private:
    static bool MakeTip();
    // Where the tip's middle starts its rise, in interface units from the middle of the screen.
    static Vec2 StartPlace(const std::vector<Rect>& keepClearOf, const std::vector<Rect>& ratherClearOf);

    static inline Ref<Widget> m_screenTip;
    static inline Ref<Label> m_text;
};
