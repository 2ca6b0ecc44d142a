#include "context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/fixture_table.h"

namespace zv {
namespace {

TEST(Context, HoldsTheFixedIdentityWindowAndSources) {
    testing::FixtureTable fixture;
    fixture.add("/index.html", "text/html", "entry");
    const DocumentTable table = fixture.table();
    const std::array<std::uint8_t, 4096> icon{};
    const Context context = make_context(table, icon);

    EXPECT_EQ(context.identity.version_text, "1.0.0");
    EXPECT_EQ(context.identity.version.major, 1u);
    EXPECT_EQ(context.identity.version.minor, 0u);
    EXPECT_EQ(context.identity.version.patch, 0u);
    EXPECT_EQ(std::count(context.identity.identifier.begin(), context.identity.identifier.end(), '.'), 2);

    EXPECT_EQ(context.window.label, "main");
    EXPECT_EQ(context.window.title, "ZelvaStack | Orvanta");
    EXPECT_EQ(context.window.inner_size.width, 1280);
    EXPECT_EQ(context.window.inner_size.height, 800);
    EXPECT_EQ(context.window.min_inner_size.width, 900);
    EXPECT_EQ(context.window.min_inner_size.height, 600);
    EXPECT_FALSE(context.window.max_inner_size.has_value());

    EXPECT_EQ(context.documents, &table);
    EXPECT_EQ(context.window_icon.data(), icon.data());
    EXPECT_EQ(context.window_icon.size(), 4096u);
    EXPECT_EQ(context.permissions.permissions.size(), 88u);
    EXPECT_EQ(context.build.dev_url, "http://127.0.0.1:5173/");
    EXPECT_EQ(context.start_address(),
              context.build.use_dev_server ? "http://127.0.0.1:5173/" : "zelvastack://localhost/");
}

// The policy is five directives in a fixed order; the API sources are the only outside ones.
TEST(Context, PolicyHasTheFiveDirectivesInOrder) {
    const std::array<std::uint8_t, 4096> icon{};
    const DocumentTable no_documents{};
    const Context context = make_context(no_documents, icon);
    EXPECT_EQ(context.security.policy,
              "default-src 'self'; "
              "connect-src 'self' https://api.tolvane.example https://*.tolvane.example; "
              "img-src 'self' data: https:; "
              "style-src 'self' 'unsafe-inline'; "
              "script-src 'self'");
    EXPECT_FALSE(context.security.freeze_prototype);
}

}  // namespace
}  // namespace zv
