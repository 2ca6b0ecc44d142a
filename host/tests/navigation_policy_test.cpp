#include "platform/navigation_policy.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zv {
namespace {

constexpr auto allow = NavigationDecision::allow;
constexpr auto ignore = NavigationDecision::ignore;

struct NavigationCase {
    std::string_view uri;
    NavigationDecision decision;
};

TEST(NavigationPolicy, FollowsOnlyAddressesUnderTheAppOrigin) {
    constexpr std::string_view origin = "zelvastack://localhost";
    const NavigationCase cases[] = {
        {"zelvastack://localhost/", allow},
        {"zelvastack://localhost/pallets/3?x=1#y", allow},
        {"zelvastack://localhost", allow},
        {"zelvastack://localhost#top", allow},
        {"zelvastack://localhost/../../etc/passwd", allow},  // the scheme answers it from the table
        {"zelvastack://localhost.evil/", ignore},
        {"zelvastack://localhost:80/", ignore},
        {"zelvastack://localhost@evil.example/", ignore},
        {"zelvastack://user@localhost/", ignore},
        {"zelvastack://user:pass@localhost/", ignore},
        {"zelvastack://localhost\\evil.example/", ignore},
        {"ZELVASTACK://LOCALHOST/", ignore},
        {"zelvastack://LOCALHOST/", ignore},
        {"Zelvastack://localhost/", ignore},
        {"zelvastack:/localhost/", ignore},
        {"zelvastack:localhost/", ignore},
        {"zelvastack://", ignore},
        {"http://localhost/", ignore},
        {"http://127.0.0.1:5173/", ignore},
        {"https://api.tolvane.example/", ignore},
        {"data:text/html,<p>hi</p>", ignore},
        {"about:blank", ignore},
        {"javascript:alert(1)", ignore},
        {"blob:zelvastack://localhost/0b6c", ignore},
        {"file:///etc/passwd", ignore},
        {" zelvastack://localhost/", ignore},
        {"", ignore},
    };
    for (const auto& [uri, decision] : cases) {
        EXPECT_EQ(decide_navigation(uri, origin), decision) << uri;
    }
}

TEST(NavigationPolicy, TheDevelopmentServerOriginKeepsItsPort) {
    constexpr std::string_view origin = "http://127.0.0.1:5173";
    const NavigationCase cases[] = {
        {"http://127.0.0.1:5173/", allow},
        {"http://127.0.0.1:5173/build/6", allow},
        {"http://127.0.0.1:51730/", ignore},
        {"http://127.0.0.1:517/", ignore},
        {"http://127.0.0.1/", ignore},
        {"http://localhost:5173/", ignore},
        {"zelvastack://localhost/", ignore},
    };
    for (const auto& [uri, decision] : cases) {
        EXPECT_EQ(decide_navigation(uri, origin), decision) << uri;
    }
}

TEST(NavigationPolicy, AnEmptyOriginAllowsNothing) {
    EXPECT_EQ(decide_navigation("zelvastack://localhost/", ""), ignore);
    EXPECT_EQ(decide_navigation("", ""), ignore);
}

TEST(NavigationPolicy, TheOriginOfAStartAddressEndsBeforeItsPath) {
    EXPECT_EQ(origin_of("zelvastack://localhost/"), "zelvastack://localhost");
    EXPECT_EQ(origin_of("http://127.0.0.1:5173/"), "http://127.0.0.1:5173");
    EXPECT_EQ(origin_of("http://127.0.0.1:5173"), "http://127.0.0.1:5173");
    EXPECT_EQ(origin_of("http://127.0.0.1:5173?x"), "http://127.0.0.1:5173");
    EXPECT_EQ(origin_of("localhost/"), "");
}

}  // namespace
}  // namespace zv
