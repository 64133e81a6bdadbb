#pragma once

// Shows the tip that a world object's definition names, a moment after the object is made.
namespace CreationTips {
void Install();
} // namespace CreationTips
