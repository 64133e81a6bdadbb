/*
 * Turns text into Base64 of enciphered bytes and back by XORing its bytes with a key-driven
 * stream. Each pass builds its cipher state afresh from the key, so nothing carries over between
 * calls. Running the same pass twice with one key restores the input, which is why both directions
 * end in the same routine.
 */
#include "game/persistence/sqlite/UEncryptionUtil.h"

#include "BuildSettings.h"

namespace {

static_assert(std::endian::native == std::endian::little, "UTF-16 units are enciphered as they lie in memory");

std::span<uint8_t> BytesOf(std::u16string& units) {
    return {reinterpret_cast<uint8_t*>(units.data()), units.size() * sizeof(char16_t)};
}

SaveBytes RowKey() {
    std::u16string units = Text::ToUtf16(BuildSettings::kSaveCipherKey);
    const std::span<uint8_t> bytes = BytesOf(units);
    return {bytes.begin(), bytes.end()};
}

} // namespace

// A camp's row takes megabytes, so both directions work in one buffer.
std::string UEncryptionUtil::Encrypt(const std::string& text) {
    std::u16string units = Text::ToUtf16(text);
    const std::span<uint8_t> bytes = BytesOf(units);
    EncryptOutput(RowKey(), bytes);
    return Base64::Encode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string UEncryptionUtil::Decrypt(const std::string& text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes)
        throw Error("The input is not a valid Base-64 string");
    // The division drops an odd trailing byte: 5 decoded bytes give 2 units, and the copy below
    // takes 4.
    std::u16string units(bytes->size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), bytes->data(), BytesOf(units).size());
    EncryptOutput(RowKey(), BytesOf(units));
    return Text::FromUtf16(units);
}

SaveBytes UEncryptionUtil::Encrypt(const SaveBytes& key, SaveBytes data) {
    EncryptOutput(key, data);
    return data;
}

void UEncryptionUtil::EncryptOutput(const SaveBytes& key, std::span<uint8_t> data) {
    std::array<uint8_t, 256> state = EncryptInitalize(key);
    uint8_t i = 0;
    uint8_t j = 0;
    for (uint8_t& byte : data) {
        // Both indexes wrap from 255 to 0 as bytes, so they stay inside the 256 entries.
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
}

std::array<uint8_t, 256> UEncryptionUtil::EncryptInitalize(const SaveBytes& key) {
    // An empty key would make the modulo below divide by zero.
    if (key.empty())
        throw Error("The cipher key is empty");
    std::array<uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        // The key repeats to cover all entries: with key bytes 1, 2, j becomes 1, then 3.
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}
