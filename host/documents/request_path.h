#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zv {

// The requested path of an address: query and fragment dropped, one trailing "/" removed,
// percent-decoded, then "index.html" when empty, else without one leading "/".
std::string request_path(std::string_view address);

// The keys tried for a requested path, in order; the last is always the entry document.
std::array<std::string, 4> candidate_keys(std::string_view path);

}  // namespace zv
