#pragma once

#include "game/hud/effects/FloatingText.h"

class FloatingText;
class Localization_TextObjectToggler;

// The one floating tip in the middle of the screen. A new tip replaces the old one at once.
class Toast {
public:
    static void ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor,
                        TextTypeID typeID = TextTypeID::Text);

private:
    static bool MakeTip();

    static inline Ref<SceneObject> m_screenTip;
    static inline Ref<Localization_TextObjectToggler> m_tipTogger;
    static inline Ref<FloatingText> m_tipFloatingText;
};
