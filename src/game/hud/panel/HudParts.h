#pragma once

#include "game/core/data/CurrencyID.h"

class Component_CurrencyBar;
class Component_Kivo_UITransition;

// The pieces that the HUD is laid out from.
namespace HudParts {

// How far down from the top of the interface the currency bars, and the refill timer under the energy bar, reach.
constexpr float kTopBandHeight = 140;

// A feature's button: a picture, which is its first child, a caption and a hidden pip. It starts hidden.
struct Entry {
    UiNode button;
    UiNode icon;
    UiNode label;
    UiNode pip;
};

Entry AddEntry(const UiNode& parent, const std::string& name, const std::string& picture, UiHandler<> click);
// The same, picturing a board object. `icon` converts to its Component_Kivo_DrawnObjectIcon.
Entry AddObjectEntry(const UiNode& parent, const std::string& name, UiHandler<> click);
// A big square button with a caption.
UiNode Tile(const UiNode& parent, const std::string& name, const std::string& picture, const std::string& term,
            float size, UiHandler<> click);
// A child as large as its parent that can be drawn out of order; at the given depth, or with its parent.
UiNode LayerAt(const UiNode& parent, const std::string& name, std::optional<int> layerDepth = {});
// A band with a line of text. Converts to its Label.
UiNode Banner(const UiNode& parent, const std::string& name, const std::string& term, float fontSize = 46);
// A bouncing arrow with its tip at the given place, pointing down unless turned. It starts hidden.
UiNode Arrow(const UiNode& parent, const std::string& name, float x, float y, float degrees = 0);
// Slowly turning rays. They start hidden.
UiNode Rays(const UiNode& parent, const std::string& name, float size);
// Makes the node fade in when shown, and out again after `holdSeconds` unless that is 0. It starts hidden.
Ref<Component_Kivo_UITransition> Fading(const UiNode& node, float holdSeconds = 0);
Ref<Component_CurrencyBar> CurrencyBar(const UiNode& parent, CurrencyID currency);
UiNode LegendaryShowcase(const UiNode& parent);

} // namespace HudParts
