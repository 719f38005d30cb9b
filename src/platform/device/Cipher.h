#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// AES in cipher-block chaining with PKCS #7 padding. Strings are bytes; a bad key or bad padding gives none.
class Cipher {
public:
    virtual ~Cipher() = default;

    virtual std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                               std::string_view iv) = 0;
    virtual std::optional<std::string> Decrypt(std::string_view secret, std::string_view key,
                                               std::string_view iv) = 0;

    /// Fit for keys.
    virtual std::string RandomBytes(std::size_t count) = 0;
};

}  // namespace vellmora
