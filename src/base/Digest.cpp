/*
 * Computes digests, message codes, password hashes and AES, and hands out random bytes and
 * identifiers. MD5 and the seeded bytes are worked out here and CRC-32 comes from zlib, while the
 * other hashes and the cipher go through `Crypto()`, a table of OpenSSL functions filled at its
 * first use. Random bytes come from the system or, after `SeedRandomBytes`, from one shared state
 * under a lock; password salts and GUIDs draw on them too. Library calls that report failure end
 * in an `Error`.
 */
#include "base/Digest.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

// Only the declarations: the library is opened when first needed (see `Crypto()`).
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>
#include <zlib.h>

#include <dlfcn.h>
#include <mutex>
#include <optional>

namespace Digest {
namespace {

constexpr std::string_view kPasswordScheme = "pbkdf2-sha256";
// Written into each new hash and read back from there by `VerifyPassword`, so a change affects new
// hashes only and old ones still verify.
constexpr int kPasswordRounds = 600'000;

// The functions of the cryptography library, which is opened with the first hash, password or cipher that needs it:
// loaded, it holds megabytes of its code and tables, and ordinary play needs none of them (MD5, Base64 and random
// bytes are done here).
struct CryptoLibrary {
    // `decltype` takes each signature from the OpenSSL headers without referring to the function
    // itself, so these fields create no need to link against the library.
    decltype(&::EVP_MD_get_size) mdSize;
    decltype(&::EVP_Digest) digest;
    decltype(&::EVP_sha1) sha1;
    decltype(&::EVP_sha256) sha256;
    decltype(&::EVP_MD_CTX_new) mdContextNew;
    decltype(&::EVP_MD_CTX_free) mdContextFree;
    decltype(&::EVP_DigestInit_ex) digestInit;
    decltype(&::EVP_DigestUpdate) digestUpdate;
    decltype(&::EVP_DigestFinal_ex) digestFinal;
    decltype(&::HMAC) hmac;
    decltype(&::PKCS5_PBKDF2_HMAC) pbkdf2;
    decltype(&::EVP_get_cipherbyname) cipherByName;
    decltype(&::EVP_CIPHER_CTX_new) cipherContextNew;
    decltype(&::EVP_CIPHER_CTX_free) cipherContextFree;
    decltype(&::EVP_CipherInit) cipherInit;
    decltype(&::EVP_CIPHER_CTX_set_padding) cipherPadding;
    decltype(&::EVP_CipherUpdate) cipherUpdate;
};

const CryptoLibrary& Crypto() {
    // Filled once, even when threads arrive together. If loading throws, the next call tries
    // again.
    static const CryptoLibrary library = [] {
        constexpr const char* kFile = "libcrypto.so.3";
        // The handle is never closed, because the table's pointers lead into the library.
        // `RTLD_NOW` makes unresolved symbols fail here and not in the middle of a later call.
        void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw Error(Format("The cryptography library cannot be loaded: {0}", dlerror()));
        CryptoLibrary functions{};
        const auto find = [&](auto& function, const char* name) {
            // The cast takes its type from the field, so the compiler cannot notice a name below
            // that is paired with the wrong field.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            if (!function)
                throw Error(Format("The cryptography library lacks {0}", name));
        };
        find(functions.mdSize, "EVP_MD_get_size");
        find(functions.digest, "EVP_Digest");
        find(functions.sha1, "EVP_sha1");
        find(functions.sha256, "EVP_sha256");
        find(functions.mdContextNew, "EVP_MD_CTX_new");
        find(functions.mdContextFree, "EVP_MD_CTX_free");
        find(functions.digestInit, "EVP_DigestInit_ex");
        find(functions.digestUpdate, "EVP_DigestUpdate");
        find(functions.digestFinal, "EVP_DigestFinal_ex");
        find(functions.hmac, "HMAC");
        find(functions.pbkdf2, "PKCS5_PBKDF2_HMAC");
        find(functions.cipherByName, "EVP_get_cipherbyname");
        find(functions.cipherContextNew, "EVP_CIPHER_CTX_new");
        find(functions.cipherContextFree, "EVP_CIPHER_CTX_free");
        find(functions.cipherInit, "EVP_CipherInit");
        find(functions.cipherPadding, "EVP_CIPHER_CTX_set_padding");
        find(functions.cipherUpdate, "EVP_CipherUpdate");
        return functions;
    }();
    return library;
}

const unsigned char* InputBytes(std::string_view bytes) {
    // An empty view may hold a null pointer, which some functions, such as `crc32_z`, treat as a
    // special request and not as zero bytes. They get a real address instead.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

// The string must already have its full size, since the library writes through this pointer and
// cannot grow it.
unsigned char* OutputBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string HashWith(const EVP_MD* kind, std::string_view bytes) {
    std::string hash(Crypto().mdSize(kind), '\0');
    if (!Crypto().digest(InputBytes(bytes), bytes.size(), OutputBytes(hash), nullptr, kind, nullptr))
        throw Error("The digest is not available");
    return hash;
}

std::string StretchPassword(std::string_view password, std::string_view salt, int rounds) {
    const CryptoLibrary& crypto = Crypto();
    std::string key(crypto.mdSize(crypto.sha256()), '\0');
    if (!crypto.pbkdf2(password.data(), static_cast<int>(password.size()), InputBytes(salt),
                       static_cast<int>(salt.size()), rounds, crypto.sha256(), static_cast<int>(key.size()),
                       OutputBytes(key)))
        throw Error("Cannot hash the password");
    // The salt is stored exactly as it was hashed, so `VerifyPassword` can feed the field back
    // unchanged. It must hold no '$', which would add a field. The 32-byte key becomes 64 hex
    // digits.
    return Format("{0}${1}${2}${3}", kPasswordScheme, rounds, salt, Text::ToHex(key));
}

// Compares in a time that does not depend on where the texts differ.
bool SameInConstantTime(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// MD5 as its standard (RFC 1321) gives it.
class Md5Hash {
public:
    // Good for one message per object: the state is not reset at the end, so a second call would
    // carry on from the first digest. `Md5` makes a new object each time.
    std::string Digest(std::string_view bytes) {
        const uint64_t bits = uint64_t{bytes.size()} * 8;
        size_t whole = bytes.size() / 64 * 64;
        for (size_t at = 0; at < whole; at += 64)
            Block(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
        std::array<uint8_t, 128> tail{};
        const size_t left = bytes.size() - whole;
        std::copy_n(bytes.data() + whole, left, tail.begin());
        tail[left] = 0x80;
        // The padding needs one byte for 0x80 and eight for the length. With 55 bytes left that
        // makes exactly 64; with 56 it makes 65, so a second block is needed.
        const size_t tailSize = left < 56 ? 64 : 128;
        for (int i = 0; i < 8; ++i)
            tail[tailSize - 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
        for (size_t at = 0; at < tailSize; at += 64)
            Block(tail.data() + at);
        std::string digest(16, '\0');
        for (int i = 0; i < 16; ++i)
            digest[i] = static_cast<char>(m_state[i / 4] >> (8 * (i % 4)));
        return digest;
    }

private:
    void Block(const uint8_t* block) {
        static constexpr uint32_t kSines[64] = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
        uint32_t words[16];
        // Built byte by byte, lowest first, which gives the same words whatever the machine's byte
        // order or the block's alignment.
        for (int i = 0; i < 16; ++i)
            words[i] = uint32_t{block[4 * i]} | uint32_t{block[4 * i + 1]} << 8 | uint32_t{block[4 * i + 2]} << 16 |
                       uint32_t{block[4 * i + 3]} << 24;
        uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
        for (int i = 0; i < 64; ++i) {
            const int round = i / 16;
            uint32_t mixed = 0;
            int word = 0;
            if (round == 0) {
                mixed = (b & c) | (~b & d);
                word = i;
            } else if (round == 1) {
                mixed = (d & b) | (~d & c);
                // Each round uses all sixteen words once, in an order of its own: here i = 16, 17,
                // 18 picks words 1, 6, 11. An odd step such as 5 reaches every word before it
                // repeats.
                word = (5 * i + 1) % 16;
            } else if (round == 2) {
                mixed = b ^ c ^ d;
                word = (3 * i + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = 7 * i % 16;
            }
            // Must be taken before `a` is overwritten below; `c` likewise needs the old `b` before
            // `b` changes.
            const uint32_t sum = a + mixed + kSines[i] + words[word];
            a = d;
            d = c;
            c = b;
            b += std::rotl(sum, kShifts[round][i % 4]);
        }
        m_state[0] += a;
        m_state[1] += b;
        m_state[2] += c;
        m_state[3] += d;
    }

    uint32_t m_state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

// The state of the seeded bytes, shared by every thread; empty while they come from the system.
struct SeededBytes {
    std::mutex guard;
    std::optional<uint64_t> state;
};

SeededBytes& Seeded() {
    static SeededBytes seeded;
    return seeded;
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Md5Hash().Digest(bytes);
}

std::string Md5Hex(std::string_view bytes) {
    return Text::ToHex(Md5(bytes));
}

std::string Sha1Hex(std::string_view bytes) {
    return Text::ToHex(HashWith(Crypto().sha1(), bytes));
}

std::string Sha256(std::string_view bytes) {
    return HashWith(Crypto().sha256(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return Text::ToHex(Sha256(bytes));
}

// The context is held as `void*` so that the header does not need OpenSSL; the methods cast it
// back.
Sha256Hash::Sha256Hash() : m_context(Crypto().mdContextNew()) {
    if (!m_context || !Crypto().digestInit(static_cast<EVP_MD_CTX*>(m_context), Crypto().sha256(), nullptr))
        throw Error("The digest is not available");
}

Sha256Hash::~Sha256Hash() {
    // The constructor has already loaded the library, so `Crypto()` cannot throw out of this
    // destructor.
    Crypto().mdContextFree(static_cast<EVP_MD_CTX*>(m_context));
}

void Sha256Hash::Update(std::string_view bytes) {
    if (!Crypto().digestUpdate(static_cast<EVP_MD_CTX*>(m_context), InputBytes(bytes), bytes.size()))
        throw Error("The digest is not available");
}

std::string Sha256Hash::Final(std::string_view lastBytes) {
    Update(lastBytes);
    auto* context = static_cast<EVP_MD_CTX*>(m_context);
    const CryptoLibrary& crypto = Crypto();
    std::string hash(crypto.mdSize(crypto.sha256()), '\0');
    // A finished context takes no more data until it is initialised again, so that is done here
    // for the next message.
    if (!crypto.digestFinal(context, OutputBytes(hash), nullptr) ||
        !crypto.digestInit(context, crypto.sha256(), nullptr))
        throw Error("The digest is not available");
    return hash;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    const CryptoLibrary& crypto = Crypto();
    std::string code(crypto.mdSize(crypto.sha256()), '\0');
    if (!crypto.hmac(crypto.sha256(), InputBytes(key), static_cast<int>(key.size()), InputBytes(bytes), bytes.size(),
                     OutputBytes(code), nullptr))
        throw Error("The digest is not available");
    return code;
}

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, InputBytes(bytes), bytes.size()));
}

std::string HashPassword(std::string_view password) {
    return StretchPassword(password, Text::ToHex(RandomBytes(16)), kPasswordRounds);
}

bool VerifyPassword(std::string_view password, std::string_view hash) {
    const std::vector<std::string> fields = Text::Split(hash, '$');
    // A hash without exactly four fields, or whose rounds are not a positive number, fails the
    // check before any hashing.
    const int rounds = fields.size() == 4 ? Parse::Int(fields[1]).value_or(0) : 0;
    if (rounds < 1)
        return false;
    const std::string expected = StretchPassword(password, fields[2], rounds);
    // The whole text is compared, so the scheme has to match as well as the key.
    return SameInConstantTime(expected, hash);
}

std::string AesCbc(std::string_view key, std::string_view iv, std::string_view blocks, bool encrypting) {
    constexpr size_t kBlock = 16;
    const CryptoLibrary& crypto = Crypto();
    // The name follows from the key's length: 32 bytes give "aes-256-cbc". A length that AES
    // lacks, such as 20, gives "aes-160-cbc", for which the lookup returns null.
    const EVP_CIPHER* cipher = crypto.cipherByName(Format("aes-{0}-cbc", key.size() * 8).c_str());
    if (!cipher || iv.size() != kBlock || blocks.size() % kBlock != 0)
        throw Error("The key, the IV or the data has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(crypto.cipherContextNew(),
                                                                             crypto.cipherContextFree);
    std::string data(blocks);
    int written = 0;
    // Initialising resets the context, so padding is switched off after it. Without padding, whole
    // blocks come out in full from the update, and no final call is needed.
    const bool done = context &&
                      crypto.cipherInit(context.get(), cipher, InputBytes(key), InputBytes(iv), encrypting) &&
                      crypto.cipherPadding(context.get(), 0) &&
                      crypto.cipherUpdate(context.get(), OutputBytes(data), &written, InputBytes(blocks),
                                          static_cast<int>(blocks.size()));
    if (!done)
        throw Error("The cipher failed");
    return data;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    SeededBytes& seeded = Seeded();
    // Held while drawing, so that two threads cannot take the same seeded bytes.
    std::lock_guard lock(seeded.guard);
    if (seeded.state) {
        // The stored state moves on once per byte, so two calls for 8 bytes give the same bytes as
        // one call for 16.
        for (char& byte : bytes) {
            // SplitMix64, one byte of each draw.
            uint64_t bits = *seeded.state += 0x9E3779B97F4A7C15;
            bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
            bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
            byte = static_cast<char>(bits ^ bits >> 31);
        }
        return bytes;
    }
    for (size_t filled = 0; filled < count;) {
        // The call may fill only part of the buffer or be interrupted by a signal; in both cases
        // the loop asks again for what remains.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR)
            throw Error("The system has no random bytes to give");
        filled += std::max<ssize_t>(got, 0);
    }
    return bytes;
}

void SeedRandomBytes(std::optional<uint64_t> seed) {
    SeededBytes& seeded = Seeded();
    std::lock_guard lock(seeded.guard);
    seeded.state = seed;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // The high half of byte 6 becomes the version, 4, and the top two bits of byte 8 become 10, so
    // the digit there is 8, 9, a or b.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string guid = Text::ToHex(bytes);
    // Each position counts the dashes put in before it, so the order must stay rising. The 32
    // digits become 36 characters.
    for (const size_t dash : {8, 13, 18, 23})
        guid.insert(dash, "-");
    return guid;
}

} // namespace Digest
