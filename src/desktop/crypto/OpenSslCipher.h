#pragma once

#include "platform/device/Cipher.h"

namespace vellmora {

/// The key's length, 16, 24 or 32 bytes, chooses the variant of AES.
class OpenSslCipher final : public Cipher {
public:
    std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                       std::string_view iv) override;
    std::optional<std::string> Decrypt(std::string_view secret, std::string_view key,
                                       std::string_view iv) override;
    std::string RandomBytes(std::size_t count) override;
};

}  // namespace vellmora
