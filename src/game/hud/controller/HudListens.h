#pragma once

class CommonUISystem;

// What the HUD hears from the rules of the features, and what it answers them, for the life of the HUD.
namespace HudListens {
void Listen(CommonUISystem& hud);
}
