#include "documents/percent_decode.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

using namespace std::string_literals;

const std::string fffd = "\xEF\xBF\xBD";

TEST(PercentDecode, DecodesEscapesAndReplacesInvalidUtf8) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"plain/path.js", "plain/path.js"},
        {"%41%62", "Ab"},
        {"a%2Fb%2fc", "a/b/c"},
        {"%20+", " +"},
        {"%00", "\0"s},
        {"%", "%"},
        {"%4", "%4"},
        {"%zz", "%zz"},
        {"%4g", "%4g"},
        {"%%41", "%A"},
        {"100%", "100%"},
        {"%c3%bc", "\xC3\xBC"},
        {"\xC3\xBC", "\xC3\xBC"},
        {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
        {"%ff", fffd},
        {"\xff", fffd},
        {"%c3", fffd},
        {"%c3%28", fffd + "("},
        {"%e2%82", fffd},
        {"%e2%82%28", fffd + "("},
        {"%c0%af", fffd + fffd},
        {"%ed%a0%80", fffd + fffd + fffd},
        {"%f4%90%80%80", fffd + fffd + fffd + fffd},
        {"%80a", fffd + "a"},
        {"a%fe%ffb", "a" + fffd + fffd + "b"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(percent_decode(input), expected) << input;
}

}  // namespace
}  // namespace zv
