#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zv {

// `policy` with each hash source appended to its script-src directive. A policy without
// script-src is returned unchanged: adding one would shut out the scripts default-src allows.
[[nodiscard]] std::string page_policy(std::string_view policy, std::span<const std::string_view> script_hashes);

}  // namespace zv
