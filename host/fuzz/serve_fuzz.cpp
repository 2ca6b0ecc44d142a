// libFuzzer target: any byte string as an address of the content scheme, answered from a small
// table of valid, corrupt and truncated streams. Each input is checked against the address rules.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "documents/page_policy.h"
#include "documents/percent_decode.h"
#include "documents/request_path.h"
#include "documents/serve.h"
#include "tests/fixture_table.h"

namespace {

using zv::testing::FixtureTable;

// Contains script-src, so the hash of the full table has a directive to be appended to.
constexpr std::string_view policy = "default-src 'self'; script-src 'self'";

struct Entry {
    std::string key;
    std::string media_type;
    std::string content;
};

// Every valid document has content no other one has, so a body names the document it came from.
const std::vector<Entry> valid{
    {"/index.html", "text/html", "<!doctype html><title>entry</title>"},
    {"/assets/app.js", "text/javascript", "console.log('app')"},
    {"/assets/app.css", "text/css", "body{}"},
    {"/logo-z.jpg", "image/jpeg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)},
    {"/about.html", "text/html", "about page"},
    {"/guide/index.html", "text/html", "guide page"},
    {"/guide/notes.txt", "text/plain", "guide notes"},
    {"/\xC3\xBC.txt", "text/plain", "u umlaut"},
    {"/\xEF\xBF\xBD.txt", "text/plain", "replacement"},
    {"/a\nb.html", "text/html", "line feed page"},
};
// Contents of the documents that must never be answered: their streams are broken.
const std::vector<std::string> broken_contents{"broken stream", "truncated stream", "trailing stream",
                                               "longer than recorded", "short"};

// Keeps the first half, so the decoder runs out of input before the stream ends.
std::vector<std::uint8_t> cut(std::vector<std::uint8_t> stream) {
    stream.resize(stream.size() / 2);
    return stream;
}

// The stream itself stays complete; decode_brotli refuses it because one input byte is left over.
std::vector<std::uint8_t> with_trailing_byte(std::vector<std::uint8_t> stream) {
    stream.push_back(0);
    return stream;
}

// Each entry fails in its own way. The cut and trailing streams record their true sizes, 16 and
// 15, so only the stream is at fault. The last two are intact streams with a wrong size: 20 bytes
// recorded as 6, and 5 recorded as 50.
void add_broken(FixtureTable& fixture) {
    using zv::testing::brotli_compress;
    fixture.add_stored("/broken.js", "text/javascript", {0x1b, 0xff, 0x00, 0x13, 0x37}, 13)
        .add_stored("/truncated.js", "text/javascript", cut(brotli_compress("truncated stream")), 16)
        .add_stored("/trailing.html", "text/html", with_trailing_byte(brotli_compress("trailing stream")), 15)
        .add_stored("/longer.css", "text/css", brotli_compress("longer than recorded"), 6)
        .add_stored("/shorter.txt", "text/plain", brotli_compress("short"), 50);
}

// Built on the first call and kept for the life of the process, so the streams are not compressed
// again for each input.
const FixtureTable& full_table() {
    static const FixtureTable fixture = [] {
        FixtureTable f;
        for (const Entry& entry : valid) f.add(entry.key, entry.media_type, entry.content);
        add_broken(f);
        // Makes the expected page header differ from the bare policy, so a missing hash is
        // noticed.
        f.add_hash("'sha256-AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA='");
        return f;
    }();
    return fixture;
}

// No usable entry document: a corrupt one, and a few valid others.
const FixtureTable& table_without_entry() {
    static const FixtureTable fixture = [] {
        FixtureTable f;
        f.add_stored("/index.html", "text/html", {0xde, 0xad, 0xbe, 0xef}, 4);
        for (const Entry& entry : valid) {
            // Leaves the valid entry out, so the corrupt stream is the only one under
            // "/index.html". This table has no hashes, so its pages carry the policy unchanged.
            if (entry.key != "/index.html") f.add(entry.key, entry.media_type, entry.content);
        }
        add_broken(f);
        return f;
    }();
    return fixture;
}

// abort() is what libFuzzer sees as a crash, and it then saves the input. The message gives only
// the length because the address may hold any bytes, zeros included.
[[noreturn]] void fail(const char* what, std::string_view address) {
    std::fprintf(stderr, "invariant broken: %s (address of %zu bytes)\n", what, address.size());
    std::abort();
}

void check(bool condition, const char* what, std::string_view address) {
    if (!condition) fail(what, address);
}

// Text is valid exactly when the repair leaves it as it is. A U+FFFD already present is valid
// itself and is copied, so it does not count as damage.
bool is_valid_utf8(std::string_view text) {
    return zv::to_utf8_lossy(text) == text;
}

// has_entry tells whether the table's entry document decodes. If it does, each address must get a
// 200; if not, an address that matches no other valid document must get the 500 answer.
void check_answer(const zv::DocumentTable& table, std::string_view address, bool has_entry) {
    const zv::Response response = zv::serve(table, policy, address);
    if (response.status == 200) {
        // The response does not name its document, so the body identifies it; this relies on the
        // contents in valid being distinct.
        const Entry* served = nullptr;
        for (const Entry& entry : valid) {
            if (entry.content == response.body) served = &entry;
        }
        // Has to come before the uses of served below: check() does not return on failure, so the
        // pointer is not null after it.
        check(served != nullptr, "a 200 body that is not exactly one valid document", address);
        check(!(served->key == "/index.html" && !has_entry), "the corrupt entry document was answered", address);
        check(response.media_type == served->media_type, "media type of another document", address);
        const bool page = served->key.ends_with(".html");
        if (page) {
            // The size is tested first so that headers[0] is read only when it exists.
            check(response.headers.size() == 1 && response.headers[0].first == "Content-Security-Policy" &&
                      response.headers[0].second == zv::page_policy(policy, table.global_script_hashes),
                  "a page without exactly its policy header", address);
        } else {
            check(response.headers.empty(), "a header on a document that is not a page", address);
        }
        for (const std::string& content : broken_contents) {
            check(response.body.find(content) == std::string::npos, "bytes of a broken stream", address);
        }
    } else {
        check(response.status == 500, "a status other than 200 or 500", address);
        // serve() tries "/index.html" last for any address, so a 500 means that the entry did not
        // decode.
        check(!has_entry, "not found although the entry document decodes", address);
        check(response.media_type == "text/plain" && response.headers.empty(), "not-found answer shape", address);
        // The text names the normalized path, not the raw address: an empty address gives "asset
        // not found: index.html".
        check(response.body == "asset not found: " + zv::request_path(address), "not-found text", address);
        check(is_valid_utf8(response.body), "not-found text that is not UTF-8", address);
    }
}

}  // namespace

// The input is not zero-terminated, so pointer and size go into a view; zero bytes inside it are
// kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string decoded = zv::percent_decode(input);
    check(is_valid_utf8(decoded), "percent_decode gave invalid UTF-8", input);
    // The worst case is a raw invalid byte such as 0xFF, which becomes the three bytes of U+FFFD.
    // An escape spends three input bytes on one decoded byte, so it cannot exceed the bound
    // either.
    check(decoded.size() <= 3 * size, "percent_decode grew past three bytes per input byte", input);
    if (input.find('%') == std::string_view::npos) {
        // Without "%" the first pass copies its input, which leaves the UTF-8 repair as the only
        // change.
        check(decoded == zv::to_utf8_lossy(input), "text without escapes changed beyond UTF-8 repair", input);
    }

    // Both tables see the same input, so the fallback to the entry document and the not-found
    // answer are both exercised.
    check_answer(full_table().table(), input, true);
    check_answer(table_without_entry().table(), input, false);
    return 0;
}
