#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "documents/document_table.h"

namespace zv::testing {

// One complete Brotli stream of `content`.
std::vector<std::uint8_t> brotli_compress(std::string_view content);

// A small document table built in the test, with real Brotli streams.
class FixtureTable {
public:
    FixtureTable& add(std::string key, std::string media_type, std::string_view content);
    // A document whose stored bytes and recorded size are given as they are.
    FixtureTable& add_stored(std::string key, std::string media_type, std::vector<std::uint8_t> stored,
                             std::size_t decoded_size);
    FixtureTable& add_hash(std::string hash);

    DocumentTable table() const;

private:
    std::deque<std::string> texts_;
    std::deque<std::vector<std::uint8_t>> streams_;
    std::vector<Document> documents_;
    std::vector<std::string_view> hashes_;
};

}  // namespace zv::testing
