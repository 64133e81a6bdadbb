/*
 * Appends values to a growing byte buffer in the form that ZoBinaryReader reads back. Nothing
 * marks where a value starts or what it is, so a record must read its fields in the order it wrote
 * them. The bytes stay in memory until Save.
 */
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/stores/StoreGate.h"

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

template <class T>
void ZoBinaryWriter::WriteList(const std::vector<T>& list) {
    Write(uint8_t{0});
    Write(Lists::Count(list));
    for (const T& item : list)
        Write(item);
}

void ZoBinaryWriter::Write(bool value) {
    m_bytes.push_back(value ? 1 : 0);
}

void ZoBinaryWriter::Write(const std::string& text) {
    // Seven bits of the length a byte, lowest first; the high bit says that more follow.
    size_t length = text.size();
    // Length 300 gives 0xAC, its low seven bits with the high bit set, and then 0x02.
    for (; length >= 0x80; length >>= 7)
        m_bytes.push_back(static_cast<uint8_t>(length | 0x80));
    m_bytes.push_back(static_cast<uint8_t>(length));
    Lists::AddRange(m_bytes, text);
}

void ZoBinaryWriter::Write(const char* text) {
    // A null pointer is logged and stored as an empty string, so the fields after it keep their
    // places.
    if (!text)
        Log::Error("ZoBinaryWriter Write error!!!!");
    Write(std::string(text ? text : ""));
}

void ZoBinaryWriter::Write(Vec2 value) {
    Write(value.x);
    Write(value.y);
}

void ZoBinaryWriter::Write(Vec3 value) {
    Write(value.x);
    Write(value.y);
    Write(value.z);
}

void ZoBinaryWriter::Write(const std::vector<std::string>& list) {
    WriteList(list);
}

void ZoBinaryWriter::Write(const std::vector<int8_t>& list) {
    WriteList(list);
}

void ZoBinaryWriter::Save(bool /*sequential*/) {
    if (!m_path.empty() && !StoreGate::Files::Write(m_path, BytesToText(m_bytes)))
        throw Error("Could not write " + m_path);
}
