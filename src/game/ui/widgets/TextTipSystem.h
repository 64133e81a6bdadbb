#pragma once

NAMED_ENUM(TextTipColorType, Green = 0, Red = 1, Yellow = 2);

// A short notice that rises from a point and fades.
class UI_TextTip : public Component {
public:
    static void Build(PanelBuilder<UI_TextTip>& ui);
    void ShowText(Vec3 worldPos, const std::string& txt, TextTipColorType colorType);

private:
    void KeepInsideTheWindow();

    // The room, in interface units, that a tip keeps from the window's sides.
    static constexpr float kSideClearance = 16;
    static constexpr Color GreenLbl{0, 1, 0.431f, 1};
    static constexpr Color RedLbl{0.647f, 0.0392f, 0.0431f, 1};
    static constexpr Color YellowLbl{0.5686f, 0.2392f, 0.1764f, 1};

    Ref<Label> t_Tip;
};

// Shows one text tip at a time, above all panels.
class TextTipSystem {
public:
    static void ShowTip(Vec3 worldPos, const std::string& txt, TextTipColorType colorType);
    // Puts a tip away for the next one that is needed.
    static void CycleTip(Ref<UI_TextTip> ui);

private:
    static Ref<UI_TextTip> TakeTip();

    static inline Ref<UI_TextTip> goTextTip;
    static inline std::vector<Ref<UI_TextTip>> textTipStack;
};
