#pragma once

using SaveBytes = std::vector<uint8_t>;

inline std::string BytesToText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

inline SaveBytes TextToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Writes the binary save encoding: little-endian numbers and length-prefixed UTF-8, with no tags and no checksum.
class ZoBinaryWriter {
public:
    ZoBinaryWriter() = default;
    // Save() then writes the bytes to that file.
    explicit ZoBinaryWriter(std::string path) : m_path(std::move(path)) {}

    void Write(uint8_t value);
    void Write(int8_t value);
    void Write(int16_t value);
    void Write(uint16_t value);
    void Write(int value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(float value);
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
    void WriteNumber(T value);
    template <class T>
    void WriteList(const std::vector<T>& list);

    SaveBytes m_bytes;
    std::string m_path;
    bool m_failed = false;
};
