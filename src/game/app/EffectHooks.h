#pragma once

// Gives the floating texts the fogs' signs that they rise past and the event's bar that its currency flies to.
namespace EffectHooks {
void Install();
} // namespace EffectHooks
