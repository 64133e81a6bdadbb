/*
 * Fills a price button's labels and picture, switching off an icon or caption that has nothing to
 * show so that it takes no room.
 */
#include "engine/theme/PriceButton.h"

void PriceButton::SetPrice(const std::string& text, Picture currency) {
    amount->SetText(text);
    icon->picture = currency;
    SetActive(icon, static_cast<bool>(currency));
}

void PriceButton::SetCaption(const std::string& text) {
    caption->SetText(text);
    SetActive(caption, !text.empty());
}

void PriceButton::SetAffordable(bool affordable) {
    amount->SetColor(affordable ? Color::White() : Color::Hex(0xFF8A7A));
}
