#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them. A byte order mark and blank lines are skipped.
namespace Csv {

using Record = OrderedMap<std::string, std::string>;

// Throws an `Error` for a quote that is never closed.
std::vector<std::vector<std::string>> Parse(std::string_view text);
// Takes the first line as column names. Every record has every column; a line with too many cells throws.
std::vector<Record> ParseRecords(std::string_view text);
std::string Write(const std::vector<std::vector<std::string>>& rows);

} // namespace Csv
