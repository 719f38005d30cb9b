#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// The cipher of downloaded game data. Its key is in the resource "AESInfo.txt", which a deployment adds: the
/// key, the initialisation vector, then their two lengths in a byte each. Without it nothing is enciphered or
/// deciphered.
class AesCrypto {
public:
    static std::optional<std::string> DecryptStringFromBytes_Aes(std::string_view cipherText);
    static std::optional<std::string> EncryptStringToBytes_Aes(std::string_view plainText);

    /// For authoring: writes a fresh key file to "Resources/AESInfo.txt" in the data folder.
    static bool GenerateKey();
};

}  // namespace vellmora
