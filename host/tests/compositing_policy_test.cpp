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

}  // namespace
}  // namespace zv
