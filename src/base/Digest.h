#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checksums, hashes, unpredictable bytes and a block cipher. The "Hex" forms are lower case; the others are raw bytes.
namespace Digest {

std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// A SHA-256 digest of bytes that come in blocks; `Final` gives the same as `Sha256` of all of them together.
class Sha256Hash {
public:
    Sha256Hash();
    ~Sha256Hash();
    Sha256Hash(const Sha256Hash&) = delete;
    Sha256Hash& operator=(const Sha256Hash&) = delete;

    void Update(std::string_view bytes);
    // Adds the last block and gives the raw digest. The hash then starts afresh.
    std::string Final(std::string_view lastBytes = {});

private:
    void* m_context;
};
uint32_t Crc32(std::string_view bytes);

// A salted, deliberately slow hash that carries its own salt and cost, and the check against it.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view hash);

// AES in CBC mode over whole 16-byte blocks, without padding. The key's length (16, 24 or 32 bytes) chooses the
// strength. Throws for a key, IV or data of the wrong length.
std::string AesCbc(std::string_view key, std::string_view iv, std::string_view blocks, bool encrypting);

// From the system, or from `SeedRandomBytes`'s seed once that is given.
std::string RandomBytes(size_t count);
// Makes every random byte after it, and so every identifier, follow from the seed, so that a run that draws ids for a
// new install can be played again alike; no seed gives the system's bytes again. Never called in the game itself,
// whose ids must be unique among players.
void SeedRandomBytes(std::optional<uint64_t> seed);
// A random identifier in the form "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx".
std::string NewGuid();

} // namespace Digest
