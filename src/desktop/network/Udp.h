#pragma once

#include <optional>
#include <string>

namespace vellmora {

/// Blocks, on any thread. Sends one datagram to the host's first IPv4 address and waits for that peer's
/// answer.
std::optional<std::string> UdpExchange(const std::string& host, int port, const std::string& request,
                                       int timeoutMilliseconds);

}  // namespace vellmora
