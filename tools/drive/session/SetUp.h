#pragma once

#include "Session.h"
#include "game/core/data/IntVector2.h"

class Cell;
class DrawnObject;

// Shortcuts through the game's own operations, for scripts that test one thing.
namespace SetUp {

void SkipTutorial(Session& session);
void Enter(Session& session, const std::string& levelId);
void Unfog(Session& session);
void Heal(Session& session);
void Clear(Session& session);
void Put(Session& session, const std::string& name, IntVector2 cell);
void Fill(Session& session, const std::string& name, int count);
void Give(const std::string& currency, int count);
void Open(Session& session, const std::string& templateKey);

// Throws where the board has none.
Ref<Cell> CellAt(IntVector2 position);
// False for fog, what lies under it, icons and the dying.
bool IsOnBoard(Ref<DrawnObject> object);

} // namespace SetUp
