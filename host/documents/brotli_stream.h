#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zv {

// Decodes one complete Brotli stream into a fresh buffer. Anything but a stream that ends
// exactly after `decoded_size` bytes of output (truncated, corrupt, trailing bytes, another
// size) gives nullopt.
[[nodiscard]] std::optional<std::string> decode_brotli(std::span<const std::uint8_t> stored, std::size_t decoded_size);

}  // namespace zv
