#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads "en" numbers and booleans. White space around the value and a sign are allowed; anything else that is
// left over, or a value out of range, gives nothing.
namespace Parse {

std::optional<int> Int(std::string_view text);
std::optional<int64_t> Int64(std::string_view text);
std::optional<uint32_t> UInt(std::string_view text);
std::optional<uint64_t> UInt64(std::string_view text);
// Hexadecimal digits with no prefix.
std::optional<uint32_t> Hex(std::string_view text);
// These also take thousands separators and an exponent.
std::optional<float> Float(std::string_view text);
std::optional<double> Double(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> Bool(std::string_view text);

// The same, for text that has to be well formed: these throw an `Error` that quotes it.
int IntOrThrow(std::string_view text);
int64_t Int64OrThrow(std::string_view text);
float FloatOrThrow(std::string_view text);
double DoubleOrThrow(std::string_view text);
bool BoolOrThrow(std::string_view text);

} // namespace Parse
