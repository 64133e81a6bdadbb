#include "base/Base64.h"

#include "base/Text.h"

#include <openssl/evp.h>

namespace Base64 {

std::string Encode(std::string_view bytes) {
    // The library also writes a terminator, for which a string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    const std::string packed = Text::Join("", Text::SplitAny(text, " \t\r\n"));
    const std::string digits = Text::TrimEnd(packed, '=');
    const size_t padding = packed.size() - digits.size();
    if (packed.size() % 4 != 0 || padding > 2 || Text::Contains(digits, '='))
        return std::nullopt;
    std::string bytes(packed.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(packed.size()));
    if (size != static_cast<int>(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Base64
