#include "documents/serve.h"

#include <gtest/gtest.h>

#include "documents/page_policy.h"
#include "tests/fixture_table.h"

namespace zv {
namespace {

using testing::FixtureTable;
using namespace std::string_literals;

constexpr std::string_view policy = "default-src 'self'; script-src 'self'";
const std::string entry = "<!doctype html><title>entry</title>";
const std::string logo = "\xFF\xD8\xFF\xE0\0\x10JFIF\0binary"s;

std::vector<std::uint8_t> truncated(std::string_view content) {
    std::vector<std::uint8_t> stream = testing::brotli_compress(content);
    stream.resize(stream.size() / 2);
    return stream;
}

std::vector<std::uint8_t> with_trailing_byte(std::string_view content) {
    std::vector<std::uint8_t> stream = testing::brotli_compress(content);
    stream.push_back(0);
    return stream;
}

FixtureTable documents() {
    FixtureTable fixture;
    fixture.add("/index.html", "text/html", entry)
        .add("/assets/app.js", "text/javascript", "console.log('app')")
        .add("/assets/app.css", "text/css", "body{}")
        .add("/logo-z.jpg", "image/jpeg", logo)
        .add("/about.html", "text/html", "about page")
        .add("/guide/index.html", "text/html", "guide page")
        .add("/\xC3\xBC.txt", "text/plain", "u umlaut")
        .add("/\xEF\xBF\xBD.txt", "text/plain", "replacement")
        .add_stored("/broken.js", "text/javascript", {0x1b, 0xff, 0x00, 0x13, 0x37}, 5)
        .add_stored("/truncated.js", "text/javascript", truncated(entry), entry.size())
        .add_stored("/trailing.js", "text/javascript", with_trailing_byte("trailing"), 8)
        .add_stored("/longer.js", "text/javascript", testing::brotli_compress("longer than recorded"), 6)
        .add_stored("/shorter.js", "text/javascript", testing::brotli_compress("short"), 50)
        .add_hash("'sha256-AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA='");
    return fixture;
}

struct Case {
    std::string address;
    std::string body;
    std::string media_type;
    bool page;  // sent with the policy header
};

class Resolution : public ::testing::TestWithParam<Case> {};

TEST_P(Resolution, AnswersTheFirstCandidateThatDecodes) {
    const FixtureTable fixture = documents();
    const Case& c = GetParam();
    const Response response = serve(fixture.table(), policy, c.address);

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, c.body);
    EXPECT_EQ(response.media_type, c.media_type);
    if (c.page) {
        ASSERT_EQ(response.headers.size(), 1u);
        EXPECT_EQ(response.headers[0].first, "Content-Security-Policy");
        EXPECT_EQ(response.headers[0].second, page_policy(policy, fixture.table().global_script_hashes));
    } else {
        EXPECT_TRUE(response.headers.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, Resolution,
    ::testing::Values(
        Case{"", entry, "text/html", true},
        Case{"/", entry, "text/html", true},
        Case{"/index.html", entry, "text/html", true},
        Case{"/index", entry, "text/html", true},
        Case{"/pallets", entry, "text/html", true},
        Case{"/pallets/3/edit", entry, "text/html", true},
        Case{"/settings/", entry, "text/html", true},
        Case{"/assets/missing.css", entry, "text/html", true},
        Case{"/assets/app.js", "console.log('app')", "text/javascript", false},
        Case{"/assets/app.js?x=1", "console.log('app')", "text/javascript", false},
        Case{"/assets/app.js#top?x", "console.log('app')", "text/javascript", false},
        Case{"/assets/app.css/", "body{}", "text/css", false},
        Case{"/assets/app.css//", entry, "text/html", true},
        Case{"//assets/app.css", entry, "text/html", true},
        Case{"assets/app.css", "body{}", "text/css", false},
        Case{"/assets%2Fapp.css", "body{}", "text/css", false},
        Case{"/assets/app%2Ecss", "body{}", "text/css", false},
        Case{"/assets/app.css%3Fx=1", entry, "text/html", true},
        Case{"/logo-z.jpg", logo, "image/jpeg", false},
        Case{"/about", "about page", "text/html", true},
        Case{"/guide", "guide page", "text/html", true},
        Case{"/guide/", "guide page", "text/html", true},
        Case{"/%C3%BC.txt", "u umlaut", "text/plain", false},
        Case{"/%c3%bc.txt", "u umlaut", "text/plain", false},
        Case{"/%FF.txt", "replacement", "text/plain", false},
        Case{"/broken.js", entry, "text/html", true},
        Case{"/truncated.js", entry, "text/html", true},
        Case{"/trailing.js", entry, "text/html", true},
        Case{"/longer.js", entry, "text/html", true},
        Case{"/shorter.js", entry, "text/html", true},
        Case{"/../index.html", entry, "text/html", true},
        Case{"/%2e%2e/%2e%2e/etc/passwd", entry, "text/html", true}));

TEST(Serve, AnswersNotFoundWhenNoCandidateDecodes) {
    FixtureTable without_entry;
    without_entry.add("/assets/app.css", "text/css", "body{}");
    FixtureTable corrupt_entry;
    corrupt_entry.add_stored("/index.html", "text/html", {0xde, 0xad, 0xbe, 0xef}, 4);

    for (const FixtureTable* fixture : {&without_entry, &corrupt_entry}) {
        for (const auto& [address, path] : std::vector<std::pair<std::string, std::string>>{
                 {"/pallets/3/", "pallets/3"},
                 {"", "index.html"},
                 {"/", "index.html"},
                 {"/a%20b?q#f", "a b"},
                 {"/%FF", "\xEF\xBF\xBD"},
                 {"/../../etc/hostname", "../../etc/hostname"}}) {
            const Response response = serve(fixture->table(), policy, address);
            EXPECT_EQ(response.status, 500) << address;
            EXPECT_EQ(response.media_type, "text/plain");
            EXPECT_TRUE(response.headers.empty());
            EXPECT_EQ(response.body, "asset not found: " + path) << address;
        }
    }
}

// Hostile addresses: each one gets the entry document, or the not-found answer when the
// table has none, and the answer never holds bytes from anywhere but the table.
TEST(Serve, GivesEveryBadAddressADefinedAnswer) {
    const FixtureTable fixture = documents();
    FixtureTable empty;
    const std::vector<std::string> addresses{
        std::string(1 << 20, 'a'),
        "/" + std::string(100000, '/'),
        "/" + std::string(50000, '%'),
        "/\0index.html"s,
        "/index.html\0"s,
        "/%00",
        "/\x01\x02\x1b[2J\x7f",
        "/\r\nSet-Cookie: x=1",
        "/..",
        "/../../../../../../etc/passwd",
        "/..%2f..%2f..%2fetc%2fpasswd",
        "/%",
        "/%%",
        "/%4",
        "/%zz%g0%0g",
        "/%c3",
        "/%c0%af",
        "/%ed%a0%80",
        "/%f4%90%80%80",
        "/\xff\xfe\xfd",
        "/\xc3",
        "?",
        "#",
        "/?%ff#%00",
    };
    for (const std::string& address : addresses) {
        const Response found = serve(fixture.table(), policy, address);
        EXPECT_EQ(found.status, 200);
        EXPECT_EQ(found.body, entry);

        const Response missing = serve(empty.table(), policy, address);
        EXPECT_EQ(missing.status, 500);
        EXPECT_TRUE(missing.body.starts_with("asset not found: "));
    }
}

}  // namespace
}  // namespace zv
