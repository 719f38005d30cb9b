/*
 * Checks the AES-CBC cipher against published vectors for three key lengths, then against input it
 * must refuse. Encrypt and Decrypt return optionals, so a refusal is an empty result and not an
 * exception. The vectors carry no padding while the cipher adds it, which both tests build on.
 */
#include "desktop/crypto/OpenSslCipher.h"

#include <gtest/gtest.h>

namespace vellmora {

namespace {

std::string Bytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// NIST SP 800-38A, appendix F.2: the first two blocks of each example.
const std::string Iv = Bytes("000102030405060708090a0b0c0d0e0f");
const std::string Plain = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
// The keys are 16, 24 and 32 bytes long, so each row selects another AES key size.
const std::pair<std::string, std::string> KeysAndSecrets[] = {
    {Bytes("2b7e151628aed2a6abf7158809cf4f3c"),
     Bytes("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2")},
    {Bytes("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"),
     Bytes("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a")},
    {Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
     Bytes("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d")},
};

TEST(OpenSslCipher, MatchesThePublishedVectorsAndPadsWithAWholeBlock) {
    OpenSslCipher cipher;
    for (const auto& [key, published] : KeysAndSecrets) {
        const std::string secret = cipher.Encrypt(Plain, key, Iv).value();
        // The 32 bytes of plain text fill two blocks exactly, so padding adds a whole third one,
        // 48 bytes in all. Only the first 32 can match the published text.
        EXPECT_EQ(secret.size(), Plain.size() + 16);
        EXPECT_EQ(secret.substr(0, Plain.size()), published);
        EXPECT_EQ(cipher.Decrypt(secret, key, Iv), Plain);
    }
}

TEST(OpenSslCipher, RefusesBadKeysAndBadPadding) {
    OpenSslCipher cipher;
    const auto& [key, unpadded] = KeysAndSecrets[0];
    EXPECT_FALSE(cipher.Encrypt(Plain, key.substr(1), Iv));
    EXPECT_FALSE(cipher.Encrypt(Plain, key, Iv.substr(1)));
    // Decrypted, this ends in the plain text's last byte, 0x51 or 81, which is no valid padding
    // for a block of 16. The next call passes 31 bytes, not a whole number of blocks.
    EXPECT_FALSE(cipher.Decrypt(unpadded, key, Iv));
    EXPECT_FALSE(cipher.Decrypt(unpadded.substr(1), key, Iv));
}

}  // namespace

}  // namespace vellmora
