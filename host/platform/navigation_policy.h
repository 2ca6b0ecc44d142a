#pragma once

#include <string_view>

#include "platform/content_address.h"

namespace zv {

enum class NavigationDecision { allow, ignore };

// Whether the window may follow a navigation to `uri`. Only addresses under `origin` (the
// origin of the start address, without its final "/") are followed. The match is exact and
// case-sensitive: the interface only ever produces the origin as written, so any other
// spelling, user information, another port or scheme, data: and about: are all outside.
[[nodiscard]] constexpr NavigationDecision decide_navigation(std::string_view uri, std::string_view origin) {
    if (origin.empty()) return NavigationDecision::ignore;
    return address_under_origin(uri, origin) ? NavigationDecision::allow : NavigationDecision::ignore;
}

// The origin of a start address such as "zelvastack://localhost/" or "http://127.0.0.1:5173/".
[[nodiscard]] constexpr std::string_view origin_of(std::string_view start_address) {
    const auto scheme_end = start_address.find("://");
    if (scheme_end == std::string_view::npos) return {};
    const auto path = start_address.find_first_of("/?#", scheme_end + 3);
    return start_address.substr(0, path);
}

}  // namespace zv
