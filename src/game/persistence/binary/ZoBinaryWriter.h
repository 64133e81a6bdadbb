#pragma once

#include <bit>

using SaveBytes = std::vector<uint8_t>;

inline std::string BytesToText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

inline SaveBytes TextToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The numbers that the encoding stores as they lie in memory, little-endian. A flag is a byte of its own; the list is
// closed, so that another integer type fails to compile rather than being stored at another width.
template <class T>
concept BinaryNumber = std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t> ||
                       std::is_same_v<T, uint16_t> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                       std::is_same_v<T, uint64_t> || std::is_same_v<T, float>;

// Writes the binary save encoding: little-endian numbers and length-prefixed UTF-8, with no tags and no checksum.
class ZoBinaryWriter {
public:
    ZoBinaryWriter() = default;
    // Save() then writes the bytes to that file.
    explicit ZoBinaryWriter(std::string path) : m_path(std::move(path)) {}

    template <BinaryNumber T>
    void Write(T value) {
        Lists::AddRange(m_bytes, std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
    }
    // Any other type would otherwise be taken as a bool, or stored at a width of its own.
    template <class T>
        requires(!BinaryNumber<T>)
    void Write(T value) = delete;
    void Write(bool value);
    void Write(const std::string& text);
    void Write(const char* text);
    void Write(Vec2 value);
    void Write(Vec3 value);
    // A zero flag byte, an Int32 count, the items.
    void Write(const std::vector<std::string>& list);
    void Write(const std::vector<int8_t>& list);

    void Save(bool sequential = false);
    const SaveBytes& Bytes() const { return m_bytes; }

    // A record that catches its own error says so here, so that the incomplete bytes are never stored.
    void MarkFailed() { m_failed = true; }
    bool HasFailed() const { return m_failed; }

private:
    template <class T>
    void WriteList(const std::vector<T>& list);

    SaveBytes m_bytes;
    std::string m_path;
    bool m_failed = false;
};
