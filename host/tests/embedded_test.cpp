/*
 * Checks the documents and icon built into the executable against what the app expects to serve.
 * The tests find documents by key pattern, because script and style sheet names carry a variable
 * part, then decode the stored Brotli streams and examine the results. Further tests compare the
 * icon with its source file, search the running binary for decoded text, and send a route through
 * serve().
 */
#include "documents/embedded.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <cmath>
#include <regex>

#include "context.h"
#include "documents/brotli_stream.h"
#include "documents/serve.h"
#include "window_icon.h"

namespace zv {
namespace {

// A stream that fails to decode becomes "<corrupt>", so the comparison that uses it fails with a
// readable value.
std::string decoded(const Document& document) {
    return decode_brotli(document.stored, document.decoded_size).value_or("<corrupt>");
}

// The pattern must match the whole key, so "/logo-z\\.jpg" does not pick up "/logo-z-32.jpg".
// Several matches record a test failure without stopping, and no match returns null for the caller
// to check.
const Document* find_one(std::string_view pattern) {
    const Document* found = nullptr;
    const std::regex expression{std::string(pattern)};
    for (const Document& document : embedded_documents().documents) {
        if (std::regex_match(std::string(document.key), expression)) {
            EXPECT_EQ(found, nullptr) << "more than one " << pattern;
            found = &document;
        }
    }
    return found;
}

// Width and height from a JPEG's start-of-frame segment; {0, 0} when there is none.
std::pair<int, int> jpeg_size(std::string_view jpeg) {
    // Skips the two-byte start-of-image marker, so `at` begins on the first segment's 0xFF.
    std::size_t at = 2;
    // The furthest byte read below is at + 8, so nine bytes must remain. Running out of data or
    // losing the 0xFF ends the search.
    while (at + 9 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(jpeg[at + offset]); };
        // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), carry the frame's size.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // The frame stores height before width, and the pair swaps them. Both are big-endian:
            // width bytes 0E 2E give 14 * 256 + 46 = 3630.
            return {byte(7) << 8 | byte(8), byte(5) << 8 | byte(6)};
        }
        // A segment's length counts its own two bytes but not the marker's two, so a length of 16
        // moves `at` on by 18.
        at += 2 + (byte(2) << 8 | byte(3));
    }
    return {0, 0};
}

TEST(EmbeddedDocuments, HoldTheDocumentsAsCompleteStreams) {
    const DocumentTable& table = embedded_documents();
    // Together with seven patterns that each match one key, this count leaves no room for an
    // unexpected document.
    EXPECT_EQ(table.documents.size(), 7u);

    const struct {
        std::string_view pattern;
        std::string_view media_type;
    } expected[]{
        {"/index\\.html", "text/html"},
        {"/assets/index-[A-Za-z0-9_-]+\\.js", "text/javascript"},
        {"/assets/index-[A-Za-z0-9_-]+\\.css", "text/css"},
        {"/logo-z\\.jpg", "image/jpeg"},
        {"/logo-z-32\\.jpg", "image/jpeg"},
        {"/logo-z-64\\.jpg", "image/jpeg"},
        {"/logo-z-128\\.jpg", "image/jpeg"},
    };
    for (const auto& [pattern, media_type] : expected) {
        const Document* document = find_one(pattern);
        ASSERT_NE(document, nullptr) << pattern;
        EXPECT_EQ(document->media_type, media_type);
        EXPECT_TRUE(decode_brotli(document->stored, document->decoded_size).has_value()) << document->key;
    }
    // The loop has already asserted that this document exists, so the pointer is not null here.
    // The three bytes are how a JPEG file begins.
    EXPECT_TRUE(decoded(*find_one("/logo-z\\.jpg")).starts_with("\xFF\xD8\xFF"));
}

// The logo whole, and its renditions for the sizes the interface draws it at, in its proportions.
TEST(EmbeddedDocuments, LogoRenditionsAreThePictureAtEachHeight) {
    const Document* logo = find_one("/logo-z\\.jpg");
    ASSERT_NE(logo, nullptr);
    const auto [width, height] = jpeg_size(decoded(*logo));
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(3630, 3451));
    for (const int side : {32, 64, 128}) {
        const Document* rendition = find_one("/logo-z-" + std::to_string(side) + "\\.jpg");
        ASSERT_NE(rendition, nullptr) << side;
        const std::string bytes = decoded(*rendition);
        EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF")) << side;
        // The height is exact and the width is rounded to the nearest pixel: 32 * 3630 / 3451 is
        // 33.66, giving 34, while 64 gives 67 and 128 gives 135.
        EXPECT_EQ(jpeg_size(bytes), std::make_pair(static_cast<int>(std::lround(side * 3630.0 / 3451)), side)) << side;
    }
}

// The entry document's head, in order, referring to the script and style sheet by their keys.
TEST(EmbeddedDocuments, EntryDocumentHeadIsInOrder) {
    const Document* script = find_one("/assets/index-[A-Za-z0-9_-]+\\.js");
    const Document* style = find_one("/assets/index-[A-Za-z0-9_-]+\\.css");
    ASSERT_TRUE(script && style);
    const std::string html = decoded(*find_one("/index\\.html"));

    const std::vector<std::string> entries{
        "<html lang=\"en\">",
        "<head>",
        "<meta charset=\"UTF-8\"",
        "<link rel=\"icon\" type=\"image/jpeg\" href=\"/logo-z.jpg\"",
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"",
        "<meta name=\"theme-color\" content=\"#0a0a0a\"",
        "<meta name=\"description\" content=\"ZelvaStack - Build and manage outbound pallets for wholesale sales\"",
        "<title>ZelvaStack | Orvanta</title>",
        "<script type=\"module\" crossorigin src=\"" + std::string(script->key) + "\"></script>",
        "<link rel=\"stylesheet\" crossorigin href=\"" + std::string(style->key) + "\"",
        "</head>",
        "<body>",
        "<div id=\"root\"></div>",
        "</body>",
    };
    // Each search starts where the last match ended, so an entry that is present but too early
    // fails just like a missing one.
    std::size_t at = 0;
    for (const std::string& entry : entries) {
        const std::size_t found = html.find(entry, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << entry << "\n" << html;
        at = found + entry.size();
    }
    // Nothing but the root element in the body, and the one module script.
    EXPECT_TRUE(std::regex_search(html, std::regex("<body>\\s*<div id=\"root\"></div>\\s*</body>")));
    // The first and last occurrence coincide only if there is one script tag at most; the ordered
    // search above has already found one.
    EXPECT_EQ(html.find("<script"), html.rfind("<script"));
}

// The executable carries the script and style sheet only as Brotli streams.
TEST(EmbeddedDocuments, ExecutableHoldsNoDecodedText) {
    // On Linux this path opens the binary of the running process, so the test searches its own
    // executable.
    std::ifstream in("/proc/self/exe", std::ios::binary);
    const std::string executable{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(executable.empty());
    for (std::string_view pattern : {"/assets/index-[A-Za-z0-9_-]+\\.js", "/assets/index-[A-Za-z0-9_-]+\\.css"}) {
        const Document* document = find_one(pattern);
        ASSERT_NE(document, nullptr);
        const std::string text = decoded(*document);
        // At 256 bytes the samples start at 64, 128 and 192, and the last ends exactly at 256. Any
        // shorter text could cut that sample below 64 bytes and make a chance match likelier.
        ASSERT_GE(text.size(), 256u);
        for (std::size_t at : {text.size() / 4, text.size() / 2, text.size() * 3 / 4}) {
            EXPECT_EQ(executable.find(text.substr(at, 64)), std::string::npos) << document->key << " at " << at;
        }
    }
}

// The file is compared byte for byte without decoding, so it must already hold raw pixels. The
// size is asserted first, so a wrong length stops the test before the contents are compared.
TEST(EmbeddedDocuments, WindowIconIsTheAssetsRgba) {
    std::ifstream in(ZV_WINDOW_ICON_PATH, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::span<const std::uint8_t> icon = embedded_window_icon();
    ASSERT_EQ(icon.size(), window_icon_bytes);
    EXPECT_EQ(std::string(icon.begin(), icon.end()), file);
}

// No embedded key matches this path, so it exercises the fallback that lets the interface handle
// its own routes. The policy must be the only header, since the media type travels in its own
// field.
TEST(EmbeddedDocuments, ServeAnswersARouteWithTheEntryDocumentAndPolicy) {
    const Context context = build_context();
    const Response response = serve(context.documents, context.security.policy, "/pallets/3/edit");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.media_type, "text/html");
    EXPECT_EQ(response.body, decoded(*find_one("/index\\.html")));
    ASSERT_EQ(response.headers.size(), 1u);
    EXPECT_EQ(response.headers[0], std::make_pair(std::string("Content-Security-Policy"), context.security.policy));
}

}  // namespace
}  // namespace zv
