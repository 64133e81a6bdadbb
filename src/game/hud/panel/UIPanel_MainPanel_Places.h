#pragma once

// The places and the depth that the main panel's layout builds its parts at, and that its placing and its buttons'
// resets go back to. Only the panel's own files include it.
namespace MainPanelPlaces {

constexpr Vec2 defaultPos_RightBottomMiddle_TumlinsBook{-393.3, 67.5};
constexpr Vec2 defaultLocalPos_ChooseLevel{-86, 82};
constexpr Vec2 defaultLocalPos_LevelExit{-86, 82};
// From one entry of the bottom row at the left to the next.
constexpr float kLeftGridStep = 150;
// Where the ribbon that names the area entered stands while nothing of the HUD lies there.
constexpr Vec2 kHeadlinePlace{0, -200};
// Between the near popups and the tips.
constexpr int kRaisedLayerDepth = 350;

} // namespace MainPanelPlaces
