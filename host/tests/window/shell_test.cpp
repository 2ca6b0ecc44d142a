#include <gtest/gtest.h>

#include <span>
#include <string>

#include "startup.h"

namespace zv {
namespace {

// The real shell on a display, with a context that cannot open its window.
TEST(Shell, AFailureWhileOpeningTheWindowQuitsTheLoopAndEndsWith101) {
    testing::internal::CaptureStderr();
    const int status = run([] {
        Context context = build_context();
        context.window_icon = std::span<const std::uint8_t>();
        return context;
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, exit_failure);
    EXPECT_NE(errors.find("running the application failed: the window icon holds 0 bytes"), std::string::npos)
        << errors;
}

}  // namespace
}  // namespace zv
