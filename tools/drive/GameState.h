#pragma once

#include "session/Session.h"

// What a script can see of the game (docs/driver.md).
Json DescribeGame(const Session& session);

// The value at a JSON pointer such as "/balances/gems"; null where there is none.
const Json& ValueAt(const Json& state, const std::string& pointer);
