#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

// A button that shows what it costs: an optional caption, a currency's picture and an amount.
class PriceButton : public Button {
public:
    Ref<Label> caption;
    Ref<Image> icon;
    Ref<Label> amount;

    // Without a picture, as for real money, only the text shows.
    void SetPrice(const std::string& text, Picture currency = {});
    void SetCaption(const std::string& text);
    // Turns the amount red when it is too much.
    void SetAffordable(bool affordable);
};
