#include "base/Base64.h"

#include "base/Text.h"

namespace Base64 {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each digit, or -1 for a byte that is none.
constexpr std::array<int8_t, 256> kValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kDigits.size(); ++i)
        values[static_cast<uint8_t>(kDigits[i])] = static_cast<int8_t>(i);
    return values;
}();

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    const auto byte = [&](size_t i) {
        return i < bytes.size() ? static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) : 0;
    };
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        text += kDigits[group >> 18 & 63];
        text += kDigits[group >> 12 & 63];
        text += i + 1 < bytes.size() ? kDigits[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    const std::string packed = Text::Join("", Text::SplitAny(text, " \t\r\n"));
    const std::string digits = Text::TrimEnd(packed, '=');
    const size_t padding = packed.size() - digits.size();
    if (packed.size() % 4 != 0 || padding > 2 || Text::Contains(digits, '='))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(digits.size() * 3 / 4);
    uint32_t group = 0;
    int bits = 0;
    for (const char digit : digits) {
        const int value = kValues[static_cast<uint8_t>(digit)];
        if (value < 0)
            return std::nullopt;
        group = group << 6 | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(group >> bits & 0xFF);
        }
    }
    return bytes;
}

} // namespace Base64
