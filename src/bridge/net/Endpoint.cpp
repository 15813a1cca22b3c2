/*
 * Splits an address text at its last colon into host and port, and tells whether a host names this
 * machine.
 */
#include "bridge/net/Endpoint.h"

#include <asio/ip/address.hpp>

#include <charconv>

namespace bridge {

std::optional<Endpoint> parseEndpoint(std::string_view text) {
    // "[::1]:7000" splits at its last colon into "[::1]" and "7000"; the brackets then come off,
    // leaving "::1".
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::string_view portText = text.substr(colon + 1);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return std::nullopt;
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        return std::nullopt;  // a bare v6 address is ambiguous without brackets
    }
    unsigned port = 0;
    const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // Digits must fill the whole port text, so "80x" fails, and the range is checked before the
    // cast to 16 bits could wrap it.
    if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535) {
        return std::nullopt;
    }
    return Endpoint{std::string(host), static_cast<std::uint16_t>(port)};
}

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    std::error_code ec;
    // Nothing is looked up: a host name other than localhost does not parse and counts as remote.
    const auto address = asio::ip::make_address(std::string(host), ec);
    return !ec && address.is_loopback();
}

}  // namespace bridge
