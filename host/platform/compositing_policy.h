#pragma once

#include <string_view>

namespace zv {

enum class Compositing { accelerated, painted };

// How the web view draws. WebKit composites every frame of a running animation; without a GPU it
// does so on a software GL rasteriser, which costs more than a whole core while anything on the
// page animates, where the painted path redraws only what changed. `override_value` is
// ZELVASTACK_COMPOSITING ("on" or "off"); any other value leaves the choice to the machine.
[[nodiscard]] constexpr Compositing choose_compositing(std::string_view override_value, bool has_gpu) {
    if (override_value == "on") return Compositing::accelerated;
    if (override_value == "off") return Compositing::painted;
    return has_gpu ? Compositing::accelerated : Compositing::painted;
}

}  // namespace zv
