#pragma once

// Gives the floating texts the fogs' signs that they rise past and the event's bar that its currency flies to, and
// the bursts of currency icons the point of the HUD that they start from and the bars that they fly into.
namespace EffectHooks {
void Install();
} // namespace EffectHooks
