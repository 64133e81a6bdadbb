/*
 * Decodes the binary save encoding by moving one cursor forward through a byte buffer. Numbers and
 * strings both draw their bytes through Take, the one place where the cursor advances. A failed
 * check while reading goes through Fail, which sets the failed flag before it throws, so the flag
 * outlives an error that a record catches.
 */
#include "game/persistence/binary/ZoBinaryReader.h"

namespace {

// Loot holds objects that hold loot, but no honest save comes near this depth.
constexpr int kMaxNesting = 64;

} // namespace

ZoBinaryReader::Nesting::Nesting(ZoBinaryReader& reader) : m_reader(reader) {
    if (reader.m_depth >= kMaxNesting)
        reader.Fail("Records are nested too deeply");
    // Counted after the check: a constructor that throws runs no destructor, so nothing would take
    // the level back.
    ++reader.m_depth;
}

ZoBinaryReader::ZoBinaryReader(const std::string& path) {
    const std::optional<std::string> content = Files::Read(path);
    if (!content)
        throw Error("Could not find file " + path);
    m_bytes = TextToBytes(*content);
}

void ZoBinaryReader::Fail(const std::string& reason) {
    m_failed = true;
    throw Error(reason);
}

std::span<const uint8_t> ZoBinaryReader::Take(size_t count) {
    if (count > Remaining())
        Fail("Unable to read beyond the end of the stream");
    m_position += count;
    return std::span(m_bytes).subspan(m_position - count, count);
}

int ZoBinaryReader::CheckCount(int count) {
    if (std::cmp_greater(count, Remaining()))
        Fail(Format("A count of {0} does not fit into the {1} bytes that are left", count, Remaining()));
    return std::max(count, 0);
}

void ZoBinaryReader::ReadInto(bool& value) {
    value = Read<uint8_t>() != 0;
}

void ZoBinaryReader::ReadInto(std::string& text) {
    constexpr int kMaxLengthBits = 35;
    size_t length = 0;
    for (int shift = 0; shift < kMaxLengthBits; shift += 7) {
        const uint8_t byte = Read<uint8_t>();
        // Length 300 arrives as 0xAC 0x02: 44 from the first byte plus 2 << 7 = 256 from the
        // second.
        length |= size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) {
            text = BytesToText(Take(length));
            return;
        }
    }
    Fail("The length of a string is damaged");
}

void ZoBinaryReader::ReadInto(Vec2& value) {
    ReadInto(value.x);
    ReadInto(value.y);
}

void ZoBinaryReader::ReadInto(Vec3& value) {
    ReadInto(value.x);
    ReadInto(value.y);
    ReadInto(value.z);
}
