#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"

// The cipher of the database rows: RC4 over the text's UTF-16 little-endian bytes, as Base64. It keeps a save from
// being edited casually; it is no protection against someone who has the program.
class UEncryptionUtil {
public:
    static std::string Encrypt(const std::string& text);
    // Throws for text that is not Base64.
    static std::string Decrypt(const std::string& text);
    static SaveBytes Encrypt(const SaveBytes& key, SaveBytes data);
    static SaveBytes Decrypt(const SaveBytes& key, SaveBytes data) { return Encrypt(key, std::move(data)); }

private:
    static void EncryptOutput(const SaveBytes& key, std::span<uint8_t> data);
    static std::array<uint8_t, 256> EncryptInitalize(const SaveBytes& key);
};
