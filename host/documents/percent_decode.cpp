/*
 * Turns percent-encoded text into valid UTF-8 in two passes: escapes become raw bytes first, and
 * the whole result is repaired afterwards. The order matters because one character may span
 * several escapes: "%C3%BC" is valid only once both bytes stand side by side.
 */
#include "documents/percent_decode.h"

#include <cstdint>

namespace zv {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at the start of `s`, or the length of its maximal invalid
// subpart as a negative number (at least one byte).
int utf8_sequence(std::string_view s) {
    // char may be signed, so bytes from 0x80 up would compare as negative without this conversion.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    int length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; the raised lower
    // bounds for 0xE0 and 0xF0 below exclude the longer ones.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        // Input that ends early counts as one invalid part: E2 82 at the end gives -2, so both
        // bytes become a single U+FFFD.
        if (static_cast<std::size_t>(i) >= s.size()) return -i;
        const std::uint8_t b = byte(i);
        const bool ok = i == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!ok) return -i;
    }
    return length;
}

}  // namespace

std::string to_utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const int n = utf8_sequence(bytes);
        if (n > 0) {
            out.append(bytes.substr(0, static_cast<std::size_t>(n)));
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else {
            out.append(replacement);
            bytes.remove_prefix(static_cast<std::size_t>(-n));
        }
    }
    return out;
}

std::string percent_decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In "%41" the last digit is at i + 2 = 2, below the size 3, and the byte is 4 * 16 + 1 =
        // 65, "A".
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
            // Skips the digits, so output is not decoded again: "%2541" gives "%41".
            i += 2;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return to_utf8_lossy(bytes);
}

}  // namespace zv
