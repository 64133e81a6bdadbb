#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"
#include "engine/assets/Picture.h"

// The colours and measures that make all panels look like one game.
namespace Theme {

inline constexpr Color kInk = Color::Hex(0x5B3A21);
inline constexpr Color kFaintInk = Color::Hex(0x93714F);
inline constexpr Color kGood = Color::Hex(0x3F9429);
inline constexpr Color kBad = Color::Hex(0xD8402F);
inline constexpr Color kGold = Color::Hex(0xFFD84A);
inline constexpr Color kOutline = Color::Hex(0x4A2C17);
inline constexpr Color kSky = Color::Hex(0x8FD3F4);
inline constexpr Color kShade = Color(0.09f, 0.07f, 0.18f, 0.62f);

inline constexpr float kTitleText = 52;
inline constexpr float kHeadingText = 44;
inline constexpr float kBodyText = 36;
inline constexpr float kSmallText = 28;

inline constexpr float kGap = 20;
inline constexpr float kDialogWidth = 900;
// The widest dialog that fits a 4:3 screen.
inline constexpr float kWideDialogWidth = 1340;

} // namespace Theme

// Green confirms, orange buys or draws the eye, blue is neutral, red destroys.
enum class ButtonStyle { Green, Orange, Blue, Red };

class Button;
class Widget;

namespace Theme {

Picture ButtonPicture(ButtonStyle style);
// Recolours a themed button and the outline of its texts.
void SetStyle(Ref<Button> button, ButtonStyle style);

// While that widget shows, the panels' sheets leave the screen free from its foot up to the widget's top: a sheet that
// would reach into that band is scaled down and raised into the room above it, ribbon and close button with it. One
// widget at a time; an empty handle, a hidden widget or one that is gone leaves the whole screen to the sheets.
void KeepSheetsClearOf(Ref<Widget> widget);

} // namespace Theme
