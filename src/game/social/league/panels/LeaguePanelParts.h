#pragma once

#include "game/social/league/panels/LeaguePanels.h"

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

// The two backs of a member row, filling it: the plain card, and the player's own on light green.
void BuildRowBacks(const UiNode& row, Ref<SceneObject>& normal, Ref<SceneObject>& mine);
// A member's name from the left end x on the line lineY above the row's middle and, on the line as far below, the
// last time online, both width wide; green in the player's own row, brown in another's.
void ShowNameAndLastOnline(const Ref<Label>& name, const Ref<Label>& lastOnline, const LeagueMemberData& member,
                           bool mine, float x, float lineY, float width);

} // namespace LeaguePanelParts
