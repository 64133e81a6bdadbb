#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard padded Base64. Bytes travel in a `std::string`.
namespace Base64 {

std::string Encode(std::string_view bytes);
// White space is ignored; anything else malformed gives nothing.
std::optional<std::string> Decode(std::string_view text);

} // namespace Base64
