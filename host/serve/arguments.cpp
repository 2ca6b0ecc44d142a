/*
 * Parses the server's command line strictly, without exceptions.
 */
#include "serve/arguments.h"

namespace zv {

std::optional<int> parse_serve_port(std::span<const std::string_view> arguments) {
    if (arguments.size() != 2 || arguments[0] != "--port") return std::nullopt;
    const std::string_view text = arguments[1];
    // Five digits cap the value at 99999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port > 65535) return std::nullopt;
    return port;
}

}  // namespace zv
