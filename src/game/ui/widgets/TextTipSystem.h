#pragma once

NAMED_ENUM(TextTipColorType, Green = 0, Red = 1, Yellow = 2);

// A short notice that rises from a point and fades.
class UI_TextTip : public Component {
public:
    static void Build(PanelBuilder<UI_TextTip>& ui);
    void ShowText(Vec3 worldPos, const std::string& txt, TextTipColorType colorType);

private:
    Ref<Label> t_Tip;
};

// Shows one text tip at a time, above all panels.
class TextTipSystem {
public:
    static void ShowTip(Vec3 worldPos, const std::string& txt, TextTipColorType colorType);

private:
    static inline Ref<UI_TextTip> s_tip;
};
