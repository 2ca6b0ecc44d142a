#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zv {

// One interface document, held only as a complete Brotli stream.
struct Document {
    std::string_view key;         // always begins with "/"
    std::string_view media_type;
    std::span<const std::uint8_t> stored;
    std::size_t decoded_size;
};

struct DocumentTable {
    std::span<const Document> documents;
    // Hash sources ("'sha256-...'") added to script-src of every page.
    std::span<const std::string_view> global_script_hashes;
};

// Exact-key lookup; nullptr when the table has no such key.
const Document* find_document(const DocumentTable& table, std::string_view key);

}  // namespace zv
