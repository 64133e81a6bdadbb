#include "base/Digest.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace Digest {
namespace {

constexpr std::string_view kPasswordScheme = "pbkdf2-sha256";
constexpr int kPasswordRounds = 600'000;

const unsigned char* InputBytes(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* OutputBytes(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string HashWith(const EVP_MD* kind, std::string_view bytes) {
    std::string hash(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(InputBytes(bytes), bytes.size(), OutputBytes(hash), nullptr, kind, nullptr))
        throw Error("The digest is not available");
    return hash;
}

std::string StretchPassword(std::string_view password, std::string_view salt, int rounds) {
    std::string key(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), InputBytes(salt),
                           static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(key.size()),
                           OutputBytes(key)))
        throw Error("Cannot hash the password");
    return Format("{0}${1}${2}${3}", kPasswordScheme, rounds, salt, Text::ToHex(key));
}

} // namespace

std::string Md5(std::string_view bytes) {
    return HashWith(EVP_md5(), bytes);
}

std::string Md5Hex(std::string_view bytes) {
    return Text::ToHex(Md5(bytes));
}

std::string Sha1Hex(std::string_view bytes) {
    return Text::ToHex(HashWith(EVP_sha1(), bytes));
}

std::string Sha256(std::string_view bytes) {
    return HashWith(EVP_sha256(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return Text::ToHex(Sha256(bytes));
}

Sha256Hash::Sha256Hash() : m_context(EVP_MD_CTX_new()) {
    if (!m_context || !EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_context), EVP_sha256(), nullptr))
        throw Error("The digest is not available");
}

Sha256Hash::~Sha256Hash() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_context));
}

void Sha256Hash::Update(std::string_view bytes) {
    if (!EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_context), InputBytes(bytes), bytes.size()))
        throw Error("The digest is not available");
}

std::string Sha256Hash::Final(std::string_view lastBytes) {
    Update(lastBytes);
    auto* context = static_cast<EVP_MD_CTX*>(m_context);
    std::string hash(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!EVP_DigestFinal_ex(context, OutputBytes(hash), nullptr) || !EVP_DigestInit_ex(context, EVP_sha256(), nullptr))
        throw Error("The digest is not available");
    return hash;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!HMAC(EVP_sha256(), InputBytes(key), static_cast<int>(key.size()), InputBytes(bytes), bytes.size(),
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
    const int rounds = fields.size() == 4 ? Parse::Int(fields[1]).value_or(0) : 0;
    if (rounds < 1)
        return false;
    const std::string expected = StretchPassword(password, fields[2], rounds);
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

std::string AesCbc(std::string_view key, std::string_view iv, std::string_view blocks, bool encrypting) {
    constexpr size_t kBlock = 16;
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(Format("aes-{0}-cbc", key.size() * 8).c_str());
    if (!cipher || iv.size() != kBlock || blocks.size() % kBlock != 0)
        throw Error("The key, the IV or the data has the wrong length");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string data(blocks);
    int written = 0;
    const bool done = context && EVP_CipherInit(context.get(), cipher, InputBytes(key), InputBytes(iv), encrypting) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_CipherUpdate(context.get(), OutputBytes(data), &written, InputBytes(blocks),
                                       static_cast<int>(blocks.size()));
    if (!done)
        throw Error("The cipher failed");
    return data;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(OutputBytes(bytes), static_cast<int>(count)) != 1)
        throw Error("The system has no random bytes to give");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string guid = Text::ToHex(bytes);
    for (const size_t dash : {8, 13, 18, 23})
        guid.insert(dash, "-");
    return guid;
}

} // namespace Digest
