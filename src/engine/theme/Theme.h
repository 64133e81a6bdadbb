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

namespace Theme {

Picture ButtonPicture(ButtonStyle style);
// Recolours a themed button and the outline of its texts.
void SetStyle(Ref<Button> button, ButtonStyle style);

} // namespace Theme
