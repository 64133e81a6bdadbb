#pragma once

#include "game/core/text/CustomJSON.h"

namespace MiniGame::VorivTwo {

// The mini-game reads its tables (items, loot, layouts, tasks) in the lenient dialect that the SDK layer reads:
// line comments, optional commas, and with `omitError` an absent value where the text is broken.
using CustomJSON = ::CustomJSON;
using CustomJSONObject = ::CustomJSONObject;

} // namespace MiniGame::VorivTwo
