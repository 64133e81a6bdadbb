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
// The shared spot of the bottom-right corner (the daily gems or the free egg), from the corner: in the camp over the
// right edge; in a level or on an event's island, whose board often reaches that edge, in the right-hand column over
// the corner's last button, where the area's view keeps the board clear as it does of the column of entries above.
constexpr Vec2 kCornerSpotInTheCamp{-214, 345};
constexpr Vec2 kCornerSpotAway{-86, 262};
// Between the near popups and the tips.
constexpr int kRaisedLayerDepth = 350;

} // namespace MainPanelPlaces
