/*
 * Enciphers and deciphers downloaded game data with a key and vector that are read from the key
 * resource anew on each call. Both directions give nullopt when that resource is absent or
 * malformed, or when the input is empty; otherwise the device cipher decides the result. The
 * generator writes the same layout that the loader takes apart, so the two must change together.
 */
#include "core/remote/AesCrypto.h"

#include "platform/base/Files.h"
#include "platform/device/Cipher.h"
#include "platform/device/Devices.h"
#include "platform/device/Resources.h"
#include "platform/device/System.h"

namespace vellmora {

namespace {

constexpr const char* KeyFileName = "AESInfo.txt";

struct KeyFile {
    std::string Key;
    std::string Iv;
};

std::optional<KeyFile> LoadKeyFile() {
    const std::string bytes = Device().Resources.Read(KeyFileName).value_or("");
    if (bytes.size() < 2) return std::nullopt;
    // Read as unsigned, since a length of 128 or more could otherwise turn negative and then into
    // a huge size.
    const std::size_t keySize = static_cast<unsigned char>(bytes[bytes.size() - 2]);
    const std::size_t ivSize = static_cast<unsigned char>(bytes.back());
    // A generated file has 32 + 16 + 2 = 50 bytes and just passes; one cut short is refused before
    // `substr` can give a shortened key or vector.
    if (keySize + ivSize + 2 > bytes.size()) return std::nullopt;
    return KeyFile{bytes.substr(0, keySize), bytes.substr(keySize, ivSize)};
}

}  // namespace

std::optional<std::string> AesCrypto::DecryptStringFromBytes_Aes(std::string_view cipherText) {
    const auto file = LoadKeyFile();
    if (!file || cipherText.empty()) return std::nullopt;
    return Device().Cipher.Decrypt(cipherText, file->Key, file->Iv);
}

std::optional<std::string> AesCrypto::EncryptStringToBytes_Aes(std::string_view plainText) {
    const auto file = LoadKeyFile();
    if (!file || plainText.empty()) return std::nullopt;
    return Device().Cipher.Encrypt(plainText, file->Key, file->Iv);
}

bool AesCrypto::GenerateKey() {
    // Both lengths are of type char so that appending them adds one raw byte each, while their sum
    // is the plain number 48.
    constexpr char KeySize = 32;
    constexpr char IvSize = 16;
    return WriteFileAtomically(Device().System.DataFolder() + "/Resources/" + KeyFileName,
                               Device().Cipher.RandomBytes(KeySize + IvSize) + KeySize + IvSize);
}

}  // namespace vellmora
