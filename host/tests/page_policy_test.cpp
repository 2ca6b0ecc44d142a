#include "documents/page_policy.h"

#include <gtest/gtest.h>

#include <array>

namespace zv {
namespace {

constexpr std::array<std::string_view, 2> hashes{"'sha256-one'", "'sha256-two'"};

TEST(PagePolicy, AppendsTheHashSourcesToScriptSrcOnly) {
    struct Case {
        std::string_view policy;
        std::string_view expected;
    };
    const std::vector<Case> cases{
        {"default-src 'self'; script-src 'self'", "default-src 'self'; script-src 'self' 'sha256-one' 'sha256-two'"},
        {"script-src 'self'; img-src 'self'", "script-src 'self' 'sha256-one' 'sha256-two'; img-src 'self'"},
        {"default-src 'self'; script-src-elem 'self'", "default-src 'self'; script-src-elem 'self'"},
        {"default-src 'self'; img-src https:", "default-src 'self'; img-src https:"},
        {"default-src 'self'; script-src", "default-src 'self'; script-src 'sha256-one' 'sha256-two'"},
    };
    for (const Case& c : cases) EXPECT_EQ(page_policy(c.policy, hashes), c.expected) << c.policy;
}

TEST(PagePolicy, LeavesThePolicyAsItIsWithoutHashes) {
    constexpr std::string_view policy = "default-src 'self'; script-src 'self'";
    EXPECT_EQ(page_policy(policy, {}), policy);
}

}  // namespace
}  // namespace zv
