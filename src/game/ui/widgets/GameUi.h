#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/ui/framework/UIEnums.h"

class UI_GiftReward_Item;

// The layout pieces that know about the game, beside the theme's own.
namespace GameUi {

// The puzzle's picture, on the HUD's entry and on the rewards of puzzle pieces.
inline constexpr const char* kPuzzlePicture = "emoji:🧩";

// A square that pictures a world object. The node converts to its Component_Kivo_DrawnObjectIcon.
UiNode Icon(const UiNode& parent, const std::string& name, float size = 150);
// Slowly turning rays.
UiNode Rays(const UiNode& parent, float size);
// An icon over slowly turning rays.
UiNode IconWithRays(const UiNode& parent, const std::string& name, float size = 240);
// A pill of an icon and the number after it, such as a player's stars or power. The node is the number, "Amount".
UiNode IconAmount(const UiNode& parent, const std::string& name, const std::string& iconName, Picture icon,
                  float iconSize = 44);
// A slot with a reward's picture and count, which a tap explains.
Ref<UI_GiftReward_Item> RewardSlot(const UiNode& parent, const std::string& name = "Reward", float size = 150);
// An on/off switch that flips itself before `flipped` runs. The node converts to its ToggleButton.
UiNode Switch(const UiNode& parent, const std::string& name, UiHandler<> flipped = {});

// Where the widget shows on the screen, in pixels: its rectangle less what the panels above it that clip, such as a
// scrolled list, cut off; of no size where they cut it off whole.
Rect ShownOnScreen(const Ref<Widget>& widget);

Picture CurrencyPicture(CurrencyID currency);
enum class Digits { Grouped, Plain };
// Shows the cost with its currency, in red when the player cannot pay it; grouped, 1200 reads "1,200".
void SetPrice(Ref<PriceButton> button, CurrencyID currency, int cost, Digits digits = Digits::Grouped);
void SetStyle(Ref<Button> button, UIBtnType type);

} // namespace GameUi
