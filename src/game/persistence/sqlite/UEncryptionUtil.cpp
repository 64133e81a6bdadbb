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

UEncryptionUtil::Stream::Stream() : Stream(RowKey()) {}

UEncryptionUtil::Stream::Stream(const SaveBytes& key) : m_state(EncryptInitalize(key)) {}

// The stream's state is worked on in locals: the bytes written could otherwise stand for it, and each step would read
// it again from memory.
template <class Each>
void UEncryptionUtil::Stream::Run(size_t count, Each each) {
    std::array<uint8_t, 256> state = m_state;
    uint8_t i = m_i;
    uint8_t j = m_j;
    for (size_t n = 0; n < count; ++n) {
        j += state[++i];
        std::swap(state[i], state[j]);
        each(n, state[static_cast<uint8_t>(state[i] + state[j])]);
    }
    m_state = state;
    m_i = i;
    m_j = j;
}

void UEncryptionUtil::Stream::MakeAhead(size_t bytes) {
    const size_t start = m_ahead.size();
    m_ahead.resize(start + bytes);
    uint8_t* const made = m_ahead.data() + start;
    Run(bytes, [made](size_t n, uint8_t next) { made[n] = next; });
}

void UEncryptionUtil::Stream::Apply(std::span<uint8_t> data) {
    const size_t ahead = std::min(data.size(), m_ahead.size());
    for (size_t n = 0; n < ahead; ++n)
        data[n] ^= m_ahead[n];
    // A camp's row takes megabytes: what was made ahead is let go of before the row is encoded.
    m_ahead.erase(m_ahead.begin(), m_ahead.begin() + static_cast<ptrdiff_t>(ahead));
    if (m_ahead.empty())
        m_ahead = {};
    uint8_t* const rest = data.data() + ahead;
    Run(data.size() - ahead, [rest](size_t n, uint8_t next) { rest[n] ^= next; });
}

std::string UEncryptionUtil::Encrypt(const std::string& text) {
    Stream stream;
    return Encrypt(text, stream);
}

// A camp's row takes megabytes, so both directions work in one buffer.
std::string UEncryptionUtil::Encrypt(const std::string& text, Stream& stream) {
    std::u16string units = Text::ToUtf16(text);
    const std::span<uint8_t> bytes = BytesOf(units);
    stream.Apply(bytes);
    return Base64::Encode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::string UEncryptionUtil::Decrypt(const std::string& text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes)
        throw Error("The input is not a valid Base-64 string");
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
    Stream(key).Apply(data);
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
