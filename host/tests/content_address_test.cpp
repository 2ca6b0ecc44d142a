/*
 * Checks how an address is split from its origin, telling an empty remainder apart from a refusal.
 */
#include "platform/content_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace zv {
namespace {

struct AddressCase {
    std::string_view uri;
    std::optional<std::string_view> address;
};

// The origin alone yields "", a match with nothing after it, while nullopt means another origin.
// "localhost.evil" and "localhost:8080" both begin with the whole origin, so a plain prefix
// comparison would wrongly accept them.
TEST(ContentAddress, TakesWhatFollowsTheOriginAndRefusesOtherOrigins) {
    constexpr std::string_view origin = "zelvastack://localhost";
    const AddressCase cases[] = {
        {"zelvastack://localhost/index.html", "/index.html"},
        {"zelvastack://localhost/pallets/3?x=1#y", "/pallets/3?x=1#y"},
        {"zelvastack://localhost", ""},
        {"zelvastack://localhost?x=1", "?x=1"},
        {"zelvastack://localhost.evil/index.html", std::nullopt},
        {"zelvastack://localhost:8080/index.html", std::nullopt},
        {"zelvastack://other/index.html", std::nullopt},
        {"http://localhost/index.html", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [uri, address] : cases) {
        EXPECT_EQ(address_under_origin(uri, origin), address) << uri;
    }
}

}  // namespace
}  // namespace zv
