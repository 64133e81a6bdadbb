/*
 * Turns text into encrypted Base64 and back, and reads and writes text files by line. A reader
 * copies the whole file into memory when constructed and hands out pieces of that copy, so later
 * changes to the file stay unseen. A writer empties its file first, then appends through the gate.
 */
#include "game/persistence/stores/LocalFiles.h"
#include "game/persistence/stores/StoreGate.h"

namespace {

constexpr size_t kAesBlock = 16;

} // namespace

Crypter::Crypter(const std::string& hexKey, std::string iv) : m_iv(std::move(iv)) {
    const std::string digits = Text::Trim(hexKey);
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        m_key += static_cast<char>(Parse::Hex(digits.substr(i, 2)).value());
}

std::string Crypter::encrypt(const std::string& text) const {
    if (Text::IsBlank(text))
        return "";
    // Random filling, and its length in the last byte.
    const size_t padding = kAesBlock - text.size() % kAesBlock;
    // A text of 20 bytes gets 12 more, 11 random and the byte 12. One of 16 bytes gets a whole
    // block of 16, so the last byte is a padding length even when the text already fits.
    return Base64::Encode(Transform(text + Digest::RandomBytes(padding - 1) + static_cast<char>(padding), true));
}

std::string Crypter::decrypt(const std::string& text) const {
    if (Text::IsBlank(text))
        return "";
    const std::string padded = Transform(Base64::Decode(text).value(), false);
    // An empty result counts as padding 0, which the range check then rejects.
    const size_t padding = padded.empty() ? 0 : static_cast<uint8_t>(padded.back());
    if (padding < 1 || padding > kAesBlock)
        throw Error("The padding is invalid");
    return padded.substr(0, padded.size() - padding);
}

std::string Crypter::Transform(const std::string& blocks, bool encrypting) const {
    return Digest::AesCbc(m_key, m_iv, blocks, encrypting);
}

LocalFileReader::LocalFileReader(const std::string& fileName) {
    if (!Files::Exists(fileName))
        StoreGate::Files::Write(fileName, "");
    // A file that could not be made (one outside the data folder, which the gate refuses) reads as empty.
    m_rest = Files::Read(fileName).value_or("");
}

std::optional<std::string> LocalFileReader::ReadLine() {
    if (m_rest.empty())
        return std::nullopt;
    const std::string line = m_rest.substr(0, m_rest.find('\n'));
    // The count includes the line break and a '\r' not yet trimmed: "a\r\nb" loses 3 characters,
    // leaving "b". For a last line without a break the count runs one past the end, which erase
    // allows.
    m_rest.erase(0, line.size() + 1);
    return Text::TrimEnd(line, '\r');
}

std::optional<std::string> LocalFileReader::ReadToEnd() {
    return m_rest.empty() ? std::nullopt : std::optional(std::exchange(m_rest, ""));
}

LocalFileWriter::LocalFileWriter(std::string fileName) : m_fileName(std::move(fileName)) {
    if (!StoreGate::Files::Write(m_fileName, ""))
        throw Error("Could not create " + m_fileName);
}

void LocalFileWriter::WriteLine(const std::string& line) {
    // Close clears the name, so a later write throws here.
    if (m_fileName.empty() || !StoreGate::Files::Append(m_fileName, line + '\n'))
        throw Error("Could not write a line to the file");
}

std::optional<std::string> EncryptedLocalReader::ReadLine() {
    const std::optional<std::string> line = LocalFileReader::ReadLine();
    return line ? std::optional(m_crypter.decrypt(*line)) : std::nullopt;
}
