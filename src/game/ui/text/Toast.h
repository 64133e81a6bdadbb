#pragma once

NAMED_ENUM(TextTypeID, Text = 0, LocKey = 1);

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
