#pragma once

#include "game/persistence/sqlite/UEncryptionUtil.h"

#include <unordered_map>

// Enciphers the save store's rows on its writer's thread. While the text of a large file is still being written behind
// play, the writer makes the start of its row's cipher stream, as far as the file's last text reached: for a camp that
// is most of the cipher's work, done in the time that the writer would otherwise wait for the text. Used on one thread.
class RowCipher {
public:
    // Makes the stream of the file's next row until `written` answers true or the stream is as long as its last.
    void MakeAhead(const std::string& fileId, const std::function<bool()>& written);
    // The text's row, as `UEncryptionUtil::Encrypt` gives it, laid over what was made ahead for the file.
    std::string Encipher(const std::string& fileId, const std::string& text);

private:
    // The stream made between two looks at the text: some 0.1 ms.
    static constexpr size_t kPiece = 64 * 1024;
    // A smaller text is enciphered in about the time of one piece.
    static constexpr size_t kLeastMadeAhead = 64 * 1024;

    // The stream that each large file's last text took, counting a unit of UTF-16 for each byte of its text.
    std::unordered_map<std::string, size_t> _lastBytes;
    // Streams made ahead and not yet laid over a text; each is the stream's start, good for any row.
    std::unordered_map<std::string, UEncryptionUtil::Stream> _made;
};
