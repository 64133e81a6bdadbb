#pragma once

#include "game/core/patterns/EventManager.h"

namespace MiniGame::VorivTwo {

// The mini-game's own bus, by which the board announces its changes (the names are in `VorivTwoConsts`). Its tables
// are apart from the SDK layer's bus of the same name.
class EventManager : public EventTables<EventManager> {};

} // namespace MiniGame::VorivTwo
