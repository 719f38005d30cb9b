#pragma once

#include <string>

#include "platform/device/Network.h"

namespace vellmora {

/// Many times the size of a game data, and small enough that a hostile server cannot exhaust the memory.
constexpr std::size_t MaxHttpBodyBytes = 16 << 20;

/// Blocks, on any thread. Speaks and follows redirects to HTTP and HTTPS only. An error never quotes the
/// address.
HttpResult HttpGet(const std::string& url, int timeoutMilliseconds);

}  // namespace vellmora
