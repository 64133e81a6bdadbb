#pragma once

#include "game/social/league/LeaguePanels.h"

class UIPanel_League;

// What the league window's small panels and rows share.
namespace LeaguePanelParts {

// The width of a row in the club lists.
inline constexpr float kRowWidth = 1300;
// The back of the player's own row.
inline const Color kMyselfRow = Color::Bytes(214, 246, 196);

// A profile picture, or the first one when none is set.
std::string Avatar(const std::string& profile);
// The league window, when it is open.
Ref<UIPanel_League> OpenLeaguePanel();
// Draws the open league window again.
void RefreshLeaguePanel();

} // namespace LeaguePanelParts
