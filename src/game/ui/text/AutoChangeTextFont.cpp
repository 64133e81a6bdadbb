/*
 * Shares one font among labels by caching its path and raising an event that makes them reread it.
 */
#include "game/ui/text/AutoChangeTextFont.h"

namespace Oxa::UIExtension {

void AutoChangeTextFont::SetTextFont(const std::string& font) {
    // Stored before the event, since the listeners read it.
    _cachedFont = font;
    _autoChangeTextFontEvent.Raise();
}

void AutoChangeTextFont::OnCreate() {
    if (!_text)
        _text = GetComponent<Label>();
    _autoChangeTextFontEvent.Add(this, &AutoChangeTextFont::RefreshFont);
    // A label created after the font was chosen catches up here.
    RefreshFont();
}

void AutoChangeTextFont::RefreshFont() {
    if (_text && !_cachedFont.empty())
        _text->style.font = _cachedFont;
}

} // namespace Oxa::UIExtension
