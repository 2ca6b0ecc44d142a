#pragma once

#include <optional>
#include <string_view>

namespace zv {

// The address that follows `origin` in a request URI ("" or one starting with "/", "?" or "#"),
// or nothing when the URI lies under another origin (such as "zelvastack://localhost.evil/").
constexpr std::optional<std::string_view> address_under_origin(std::string_view uri, std::string_view origin) {
    if (!uri.starts_with(origin)) return std::nullopt;
    const std::string_view rest = uri.substr(origin.size());
    if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') return std::nullopt;
    return rest;
}

}  // namespace zv
