#pragma once

// The currency bars along the top of the HUD, as what stands in the world under them has to keep clear of them.
namespace TopBars {

// What they draw, in screen pixels from the bottom left, found once a frame; nothing while they are hidden, as in the
// first lessons.
const std::vector<Rect>& OnScreen();

// How far down, in pixels, something that draws there on screen has to go to show whole under the bars above it and
// the top of the screen, keeping `margin` pixels from them; nothing for what is wholly out of view.
float SlideDownToClear(const Rect& drawn, float margin);

} // namespace TopBars
