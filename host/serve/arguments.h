#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zv {

inline constexpr std::string_view serve_usage = "usage: zelvastack-serve --port N   (0 picks a free port)\n";

// The port of "--port N" (0..65535, decimal); nullopt for anything else.
[[nodiscard]] std::optional<int> parse_serve_port(std::span<const std::string_view> arguments);

}  // namespace zv
