#pragma once

class DrawnObject;

// What taking up or marking an object asks of the tips and the lessons, which hear these.
namespace SelectionTips {

// Raised with an object that has just been taken up; its definition names the tip that it may show.
inline Event<Ref<DrawnObject>> OnSelected;
// Raised as an object of the camp that has no taps left is marked as one that nothing merges with.
inline Event<> OnUnmatchableMarked;

} // namespace SelectionTips
