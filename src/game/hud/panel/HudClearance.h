#pragma once

// What stands in the world under the HUD's buttons at the sides, the currency bars or past the top of the screen
// comes out from under them, so that it can be read: the fogs' signs, the bars of build sites and boats, the arrows
// that lead to an object. All sizes are in screen pixels from the bottom left.
namespace HudClearance {

// What the HUD's buttons at the sides draw: the right-hand column with the corner's row below it, and the left-hand
// column of the portrait, the star tally and the goals; found once a frame.
const std::vector<Rect>& SideButtonsOnScreen();

// What the HUD's headlines over the board draw while they show: a level's instruction, the ribbon that names the area
// entered and the note that all Tumlins sleep; each a rectangle around its picture and text.
std::vector<Rect> HeadlinesOnScreen();

// Whether `drawn` comes within `margin` of any of the side buttons' rectangles; what stands far from both sides costs a
// compare for each.
bool MeetsSideButtons(const Rect& drawn, float margin);

// Whether `drawn` comes within `margin` of any of `covering`.
bool Meets(const Rect& drawn, const std::vector<Rect>& covering, float margin);

// The shortest of the four straight ways (left, right, up, down) that takes `drawn` past every one of `blockers` that
// it meets on its way, a pixel beyond each: one that leaves it whole on the screen, `margin` in from its edges, before
// one that shows at least as much of it as it showed. A way sideways that comes under one of `bars` goes on down past
// it, and on sideways from there; a way up or down passes them as it passes the blockers. Nothing when none of them
// covers it, or no way clears them all.
std::optional<Vec2> ShortestWayPast(const Rect& drawn, const std::vector<Rect>& blockers, float margin,
                                    const std::vector<Rect>& bars = {});

// `rects`, each grown by `margin` on every side.
std::vector<Rect> Grown(const std::vector<Rect>& rects, float margin);

// How far something drawn at `drawn` moves to show whole under the currency bars and the top of the screen, and then
// out from under the side buttons by the shortest way, keeping `margin` from them; nothing for what is wholly out of
// view, and no sideways move where there is no way past the buttons.
Vec2 ClearOfTheHud(const Rect& drawn, float margin);

} // namespace HudClearance
