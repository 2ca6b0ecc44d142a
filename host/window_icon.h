#pragma once

#include <cstddef>

namespace zv {

// The window icon held in the executable: a square of RGBA pixels, 8 bits per channel.
inline constexpr int window_icon_side = 32;
inline constexpr int window_icon_channels = 4;
inline constexpr std::size_t window_icon_bytes = window_icon_side * window_icon_side * window_icon_channels;

}  // namespace zv
