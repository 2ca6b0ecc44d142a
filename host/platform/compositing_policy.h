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

// Whether GTK's own GL can be switched off before the display opens. A painted view never draws
// through it, and on X11 GTK probes GL as the display opens. On Wayland GTK opens GL only when asked,
// and WebKit asks there, so it stays. `backend` is GDK_BACKEND; `wayland_display` whether
// WAYLAND_DISPLAY is set, which is where GTK goes first when GDK_BACKEND names no backend.
[[nodiscard]] constexpr bool toolkit_gl_unused(Compositing compositing, std::string_view backend, bool wayland_display) {
    if (compositing != Compositing::painted) return false;
    if (backend.empty() || backend.starts_with('*')) return !wayland_display;
    return backend.starts_with("x11");
}

}  // namespace zv
