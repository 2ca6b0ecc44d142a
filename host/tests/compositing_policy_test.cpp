/*
 * Checks two pure decisions with tables of cases: whether the web view composites or paints, and
 * whether GTK's own GL goes unused. Neither test reads the real environment or hardware, since the
 * override, GPU, backend and display are all passed in, so results do not depend on the machine.
 */
#include "platform/compositing_policy.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zv {
namespace {

struct CompositingCase {
    std::string_view override_value;
    bool has_gpu;
    Compositing expected;
};

// Only the exact words "on" and "off" override the GPU. "ON" and "on " without a GPU still paint,
// and "yes" with one still composites, so unknown values fall back to the hardware.
TEST(CompositingPolicy, CompositesOnAGpuAndPaintsWithoutOneUnlessTold) {
    constexpr auto accelerated = Compositing::accelerated;
    constexpr auto painted = Compositing::painted;
    const CompositingCase cases[] = {
        {"", true, accelerated},
        {"", false, painted},
        {"on", false, accelerated},
        {"off", true, painted},
        {"ON", false, painted},
        {"yes", true, accelerated},
        {"on ", false, painted},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose_compositing(c.override_value, c.has_gpu), c.expected)
            << '"' << c.override_value << "\" with" << (c.has_gpu ? "" : "out") << " a GPU";
    }
}

struct ToolkitGlCase {
    Compositing compositing;
    std::string_view backend;
    bool wayland_display;
    bool unused;
};

// The first backend named decides: "x11,wayland" counts as X11 even with a Wayland display, and
// "wayland,x11" does not even without one. An empty value or "*" leaves the choice to whether a
// Wayland display is set.
TEST(CompositingPolicy, SwitchesGtkGlOffOnlyForAPaintedViewOnX11) {
    constexpr auto accelerated = Compositing::accelerated;
    constexpr auto painted = Compositing::painted;
    const ToolkitGlCase cases[] = {
        {painted, "", false, true},
        {painted, "", true, false},
        {painted, "x11", true, true},
        {painted, "x11,wayland", true, true},
        {painted, "wayland", false, false},
        {painted, "wayland,x11", false, false},
        {painted, "*", true, false},
        {painted, "*", false, true},
        {accelerated, "", false, false},
        {accelerated, "x11", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toolkit_gl_unused(c.compositing, c.backend, c.wayland_display), c.unused)
            << (c.compositing == painted ? "painted" : "composited") << ", GDK_BACKEND \"" << c.backend << "\", WAYLAND_DISPLAY "
            << (c.wayland_display ? "set" : "unset");
    }
}

}  // namespace
}  // namespace zv
