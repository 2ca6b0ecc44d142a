#include "context.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "documents/serve.h"
#include "platform/content_address.h"
#include "tests/fixture_table.h"
#include "window_icon.h"

namespace zv {
namespace {

const std::array<std::uint8_t, window_icon_bytes> icon{};

// The table value handed over dies with this call; the context must not point into it.
Context context_over_a_temporary_table(const testing::FixtureTable& fixture) {
    return make_context(fixture.table(), icon);
}

TEST(Context, OpensTheEntryDocumentFromItsOwnCopyOfTheTable) {
    testing::FixtureTable fixture;
    fixture.add("/index.html", "text/html", "entry");
    Context context = context_over_a_temporary_table(fixture);
    context.build.use_dev_server = false;

    const std::string start = context.start_address();
    const std::optional<std::string_view> address = address_under_origin(start, content_origin);
    ASSERT_TRUE(address.has_value()) << start;
    const Response response = serve(context.documents, context.security.policy, *address);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.media_type, "text/html");
    EXPECT_EQ(response.body, "entry");
}

TEST(Context, TheWindowItOpensHoldsTheCommandsAndFitsItsLimits) {
    const Context context = make_context({}, icon);
    EXPECT_TRUE(permits(context.permissions, "core:window|title", context.window.label));
    EXPECT_GE(context.window.inner_size.width, context.window.min_inner_size.width);
    EXPECT_GE(context.window.inner_size.height, context.window.min_inner_size.height);

    // Reverse-domain identifier: three non-empty lower-case labels.
    std::vector<std::string> labels;
    std::istringstream in(context.identity.identifier);
    for (std::string label; std::getline(in, label, '.');) labels.push_back(label);
    ASSERT_EQ(labels.size(), 3u) << context.identity.identifier;
    for (const std::string& label : labels) {
        EXPECT_FALSE(label.empty());
        for (char c : label) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') << label;
    }
}

// The exact text is checked where it crosses the wire (the browser test); here its shape: five
// directives in order, each allowing the app's own origin, scripts from nowhere else and never
// inline or evaluated, outside hosts only over https under the maker's domain.
TEST(Context, PolicyKeepsScriptsToTheAppAndOutsideHostsToTheMaker) {
    const Context context = make_context({}, icon);
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> sources;
    std::string_view rest = context.security.policy;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find("; "), rest.size());
        std::istringstream directive{std::string(rest.substr(0, end))};
        rest.remove_prefix(std::min(end + 2, rest.size()));
        std::string name;
        directive >> name;
        names.push_back(name);
        for (std::string source; directive >> source;) sources[name].push_back(source);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"default-src", "connect-src", "img-src", "style-src", "script-src"}));
    EXPECT_EQ(sources["script-src"], std::vector<std::string>{"'self'"});
    EXPECT_EQ(sources["default-src"], std::vector<std::string>{"'self'"});
    for (const auto& [name, list] : sources) {
        ASSERT_FALSE(list.empty()) << name;
        EXPECT_EQ(list.front(), "'self'") << name;
        for (const std::string& source : list) {
            EXPECT_NE(source, "*") << name;
            EXPECT_NE(source, "'unsafe-eval'") << name;
            if (source.find("://") != std::string::npos) {
                EXPECT_TRUE(source.starts_with("https://") && source.ends_with(".tolvane.example")) << source;
            }
        }
    }
}

}  // namespace
}  // namespace zv
