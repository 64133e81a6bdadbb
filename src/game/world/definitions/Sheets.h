#pragma once

#include "game/core/data/ConfigRow.h"

// Tables that are kept as several sheets of the same columns: a main one, and others that events add.
namespace Sheets {

// The rows of all the sheets, in order. One that is missing or empty is reported, and then there are no rows at all.
std::vector<ConfigRow> Join(std::span<const char* const> names);

} // namespace Sheets
