#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"

// The cipher of the database rows: RC4 over the text's UTF-16 little-endian bytes, as Base64. It keeps a save from
// being edited casually; it is no protection against someone who has the program.
class UEncryptionUtil {
public:
    // The cipher's stream of bytes, which rests on the key alone: the start of a row's stream can be made while its
    // text is still being written, and the row is then only the text laid over it.
    class Stream {
    public:
        // The stream of the rows' key.
        Stream();
        explicit Stream(const SaveBytes& key);

        // Makes that many more bytes of the stream ahead of the text.
        void MakeAhead(size_t bytes);
        // The bytes made ahead and not yet laid over a text.
        size_t Ahead() const { return m_ahead.size(); }
        // Lays the stream over the data: first the bytes made ahead, which it then lets go of, then the rest.
        void Apply(std::span<uint8_t> data);

    private:
        // Takes the next `count` bytes of the stream, handing each to `each` with its index.
        template <class Each>
        void Run(size_t count, Each each);

        std::array<uint8_t, 256> m_state;
        uint8_t m_i = 0;
        uint8_t m_j = 0;
        std::vector<uint8_t> m_ahead;
    };

    static std::string Encrypt(const std::string& text);
    // The same row, with the stream's start made ahead.
    static std::string Encrypt(const std::string& text, Stream& stream);
    // Throws for text that is not Base64.
    static std::string Decrypt(const std::string& text);
    static SaveBytes Encrypt(const SaveBytes& key, SaveBytes data);
    static SaveBytes Decrypt(const SaveBytes& key, SaveBytes data) { return Encrypt(key, std::move(data)); }

private:
    static void EncryptOutput(const SaveBytes& key, std::span<uint8_t> data);
    static std::array<uint8_t, 256> EncryptInitalize(const SaveBytes& key);
};
