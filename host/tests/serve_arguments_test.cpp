#include "serve/arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

TEST(ServeArguments, AcceptsOnlyAPortBetweenZeroAnd65535) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<int> port;
    };
    const std::vector<Case> cases{
        {{"--port", "0"}, 0},
        {{"--port", "8080"}, 8080},
        {{"--port", "65535"}, 65535},
        {{"--port", "65536"}, std::nullopt},
        {{"--port", "99999999999"}, std::nullopt},
        {{"--port", "-1"}, std::nullopt},
        {{"--port", "80x"}, std::nullopt},
        {{"--port", ""}, std::nullopt},
        {{"--port"}, std::nullopt},
        {{"--port", "80", "--port", "81"}, std::nullopt},
        {{"-p", "80"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_serve_port(c.arguments), c.port) << c.arguments.size();
}

}  // namespace
}  // namespace zv
