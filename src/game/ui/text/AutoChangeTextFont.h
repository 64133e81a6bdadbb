#pragma once

namespace Oxa::UIExtension {

// Keeps the label on its object in a typeface that all such labels share.
class AutoChangeTextFont : public Component {
public:
    // Takes the path of a font file.
    static void SetTextFont(const std::string& font);

    void OnCreate() override;
    void RefreshFont();

    Ref<Label> _text;
    static inline Event<> _autoChangeTextFontEvent;

private:
    static inline std::string _cachedFont;
};

} // namespace Oxa::UIExtension
