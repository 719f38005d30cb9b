/*
 * Encrypts and decrypts whole strings with AES in CBC mode through OpenSSL's EVP calls, and draws
 * random bytes from OpenSSL's generator. Both directions run through one function and differ only
 * in a flag, so they share the same size checks and padding rules. Unfit sizes and failed cipher
 * calls come back as an empty optional, while a failing random source throws.
 */
#include "desktop/crypto/OpenSslCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace vellmora {

namespace {

constexpr std::size_t BlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const EVP_CIPHER* VariantFor(std::string_view key) {
    switch (key.size() * CHAR_BIT) {
        case 128: return EVP_aes_128_cbc();
        case 192: return EVP_aes_192_cbc();
        case 256: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> Transform(Direction direction, std::string_view input, std::string_view key,
                                     std::string_view iv) {
    const EVP_CIPHER* variant = VariantFor(key);
    // CBC takes an IV of exactly one block. The bound on the input keeps its cast to int from
    // overflowing, with a block to spare for padding.
    if (variant == nullptr || iv.size() != BlockSize || input.size() > INT_MAX - BlockSize)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> state(EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free);
    // Encrypting pads by 1 to 16 bytes, so 16 bytes of input become 32 and one extra block is
    // enough.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // Stops at the first failure. When decrypting, the final call also fails on malformed padding,
    // the usual outcome of a wrong key.
    const bool done =
        state &&
        EVP_CipherInit_ex(state.get(), variant, nullptr, In(key), In(iv), static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(state.get(), Out(output), &body, In(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(state.get(), Out(output) + body, &tail) == 1;
    if (!done) return std::nullopt;
    // Encrypting 5 bytes gives a body of 0 and a tail of 16; decrypting those 16 gives 0 and 5.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::optional<std::string> OpenSslCipher::Encrypt(std::string_view plain, std::string_view key,
                                                  std::string_view iv) {
    return Transform(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> OpenSslCipher::Decrypt(std::string_view secret, std::string_view key,
                                                  std::string_view iv) {
    return Transform(Direction::Decrypt, secret, key, iv);
}

std::string OpenSslCipher::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("No source of random bytes");
    return bytes;
}

}  // namespace vellmora
