/*
 * Prepares cipher streams for the rows of large files and spends each on the file's next text,
 * taking the last text's length as the measure.
 */
#include "game/persistence/sqlite/RowCipher.h"

void RowCipher::MakeAhead(const std::string& fileId, const std::function<bool()>& written) {
    const auto last = _lastBytes.find(fileId);
    if (last == _lastBytes.end())
        return;
    UEncryptionUtil::Stream& stream = _made.insert_or_assign(fileId, UEncryptionUtil::Stream()).first->second;
    // The last piece is cut to fit: for 100,000 bytes it asks for 65,536 and then 34,464.
    while (stream.Ahead() < last->second && !written())
        stream.MakeAhead(std::min(kPiece, last->second - stream.Ahead()));
}

std::string RowCipher::Encipher(const std::string& fileId, const std::string& text) {
    auto made = _made.extract(fileId);
    if (text.size() >= kLeastMadeAhead)
        _lastBytes[fileId] = text.size() * sizeof(char16_t);
    else
        _lastBytes.erase(fileId);
    if (!made)
        return UEncryptionUtil::Encrypt(text);
    return UEncryptionUtil::Encrypt(text, made.mapped());
}
