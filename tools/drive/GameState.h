#pragma once

#include "session/Session.h"

// What a script can see of the game (docs/driver-commands.md).
Json DescribeGame(const Session& session);
// Follows the saves of the set from now on, for what the state tells of them.
void WatchSaves();

// A widget's path as `pressable` names it: from its panel, or from the top.
std::string WidgetPath(Ref<SceneObject> object);

// The value at a JSON pointer such as "/balances/gems"; null where there is none.
const Json& ValueAt(const Json& state, const std::string& pointer);

// The in-app message queue: its current pack and the ids of those that wait.
Json DescribeInAppMessages();
// The gifts: the saving pot, the lucky draw, the new player's sign-in and the cycle gifts.
Json DescribeGifts();
// The Tumlins tree's tier and score, and the card album's season, cards, jokers and claims.
Json DescribeCollections();
// The club event's state, its level's wish, glow, shop widget and vault card, and the rewards that wait to go home.
Json DescribeLeagueEvent();
// The battle pass: its level, the points toward the next, the rows of each track taken, and its passes bought.
Json DescribeBattlePass();
// The daily chest's plinth: whether its chest waits, how long until it does, which chest of the cycle comes next and
// how many were taken.
Json DescribeDailyChest();
// The two versus events, the race and the level race: their state, the match under way and both sides' counts.
Json DescribeVersusEvents();
// The chest room's slots: the chest, whether it is locked, unlocking or ready, and the seconds left.
Json DescribeVictoryChests();
// The texts that float over the board or the panels now, such as a merge's points.
Json DescribeFloatingTexts();
// The mini-game's part of the state: its energy, and the board that is shown, if any.
Json DescribeMiniGame();
// The event that hosts the mini-game: its state, task ladder and pass.
Json DescribeMiniGameHost();
// Where a cell of the shown mini-game board, or a slot of its bag (from 1), is on screen.
Vec2 MiniGameCellPixel(int x, int y);
Vec2 MiniGameBagPixel(int slot);
Vec2 MiniGameBagBarPixel();
// Makes an item on a free cell of the shown mini-game board, as a reward placed there would be.
void MiniGamePut(const std::string& name, int x, int y);
