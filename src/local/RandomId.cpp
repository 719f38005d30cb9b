/*
 * Turns random bytes from the device's cipher into characters of a given alphabet, one byte for
 * each character.
 */
#include "local/RandomId.h"

#include "platform/device/Cipher.h"
#include "platform/device/Devices.h"

namespace vellmora {

std::string RandomId(std::size_t length, std::string_view alphabet) {
    std::string id = Device().Cipher.RandomBytes(length);
    // The alphabet must not be empty, as its size is the divisor. The cast keeps the index from
    // going negative where char is signed: byte 200 with nine characters picks index 200 % 9 = 2.
    for (char& character : id) character = alphabet[static_cast<unsigned char>(character) % alphabet.size()];
    return id;
}

}  // namespace vellmora
