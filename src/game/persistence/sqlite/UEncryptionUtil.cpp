#include "game/persistence/sqlite/UEncryptionUtil.h"

#include "BuildSettings.h"

namespace {

SaveBytes ToUtf16Bytes(const std::string& text) {
    SaveBytes bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : Text::ToUtf16(text)) {
        bytes.push_back(static_cast<uint8_t>(unit));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string FromUtf16Bytes(const SaveBytes& bytes) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    return Text::FromUtf16(units);
}

SaveBytes RowKey() {
    return ToUtf16Bytes(BuildSettings::kSaveCipherKey);
}

} // namespace

std::string UEncryptionUtil::Encrypt(const std::string& text) {
    return Base64::Encode(BytesToText(Encrypt(RowKey(), ToUtf16Bytes(text))));
}

std::string UEncryptionUtil::Decrypt(const std::string& text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes)
        throw Error("The input is not a valid Base-64 string");
    return FromUtf16Bytes(Decrypt(RowKey(), TextToBytes(*bytes)));
}

SaveBytes UEncryptionUtil::Encrypt(const SaveBytes& key, SaveBytes data) {
    std::array<uint8_t, 256> state = EncryptInitalize(key);
    uint8_t i = 0;
    uint8_t j = 0;
    for (uint8_t& byte : data) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
    return data;
}

std::array<uint8_t, 256> UEncryptionUtil::EncryptInitalize(const SaveBytes& key) {
    if (key.empty())
        throw Error("The cipher key is empty");
    std::array<uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}
