#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"

// Reads what ZoBinaryWriter wrote. The bytes are not trusted: reading past the end, a count that the remaining bytes
// cannot hold and records nested absurdly deep all throw.
class ZoBinaryReader {
public:
    // Counts one level of record nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(ZoBinaryReader& reader);
        Nesting(const Nesting&) = delete;
        ~Nesting() { --m_reader.m_depth; }

    private:
        ZoBinaryReader& m_reader;
    };

    explicit ZoBinaryReader(SaveBytes bytes) : m_bytes(std::move(bytes)) {}
    explicit ZoBinaryReader(const std::string& path);

    template <class T>
    T Read() {
        T value{};
        ReadInto(value);
        return value;
    }
    template <class T>
    std::vector<T> ReadList() {
        Read<uint8_t>();
        std::vector<T> list;
        for (int left = ReadCount(); left > 0; --left)
            list.push_back(Read<T>());
        return list;
    }
    // The length of a list whose items take at least a byte each; a negative one reads as 0.
    template <class Stored = int>
    int ReadCount() {
        return CheckCount(Read<Stored>());
    }

    size_t Remaining() const { return m_bytes.size() - m_position; }
    // True once any read has failed, even if a record caught the error and carried on with defaults.
    bool HasFailed() const { return m_failed; }
    void MarkFailed() { m_failed = true; }

private:
    template <BinaryNumber T>
    void ReadInto(T& value) {
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    }
    void ReadInto(bool& value);
    void ReadInto(std::string& text);
    void ReadInto(Vec2& value);
    void ReadInto(Vec3& value);
    std::span<const uint8_t> Take(size_t count);
    int CheckCount(int count);
    [[noreturn]] void Fail(const std::string& reason);

    SaveBytes m_bytes;
    size_t m_position = 0;
    int m_depth = 0;
    bool m_failed = false;
};
