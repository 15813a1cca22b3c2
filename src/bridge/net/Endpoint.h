#pragma once
// A server address as the player or the zone list gives it, and whether talking to it needs TLS.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bridge {

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;

    [[nodiscard]] bool empty() const { return host.empty() || port == 0; }
    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

// "HOST:PORT", "[v6 address]:PORT"; nothing when the text is not one.
std::optional<Endpoint> parseEndpoint(std::string_view text);

// True for "localhost" and for addresses in 127.0.0.0/8 or ::1. Any other host is reached over TLS.
bool isLoopbackHost(std::string_view host);

}  // namespace bridge
