#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Deflate compression in its three wrappings. Bytes travel in a `std::string`.
namespace Gzip {

enum class Wrapping { Gzip, Zlib, Raw };

inline constexpr size_t DefaultSizeLimit = 256u << 20;

std::string Compress(std::string_view bytes, Wrapping wrapping = Wrapping::Gzip);
// Gives nothing for damaged or cut-off input, or when the result would pass the limit.
std::optional<std::string> Decompress(std::string_view bytes, Wrapping wrapping = Wrapping::Gzip,
                                      size_t sizeLimit = DefaultSizeLimit);

} // namespace Gzip
