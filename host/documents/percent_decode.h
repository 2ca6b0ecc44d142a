#pragma once

#include <string>
#include <string_view>

namespace zv {

// Replaces each "%XX" (two hex digits) by its byte; a "%" not followed by two hex digits is kept
// as it is. The result is valid UTF-8: byte sequences that are not become U+FFFD.
[[nodiscard]] std::string percent_decode(std::string_view text);

// Valid UTF-8 copy of `bytes`, each maximal invalid subpart replaced by U+FFFD.
[[nodiscard]] std::string to_utf8_lossy(std::string_view bytes);

}  // namespace zv
