#pragma once

// Gives the backend's client what only the features above it know: the documents that features keep in the cloud,
// the panels that offer the cloud's copy of the game, and the reload that follows a restore; and gives the services'
// framework the friend service that it boots.
namespace BackendHooks {
void Install();
} // namespace BackendHooks
