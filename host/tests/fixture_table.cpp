#include "tests/fixture_table.h"

#include <brotli/encode.h>

#include <stdexcept>

namespace zv::testing {

std::vector<std::uint8_t> brotli_compress(std::string_view content) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(content.size()) + 64);
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                               reinterpret_cast<const std::uint8_t*>(content.data()), &size, out.data())) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

FixtureTable& FixtureTable::add(std::string key, std::string media_type, std::string_view content) {
    return add_stored(std::move(key), std::move(media_type), brotli_compress(content), content.size());
}

FixtureTable& FixtureTable::add_stored(std::string key, std::string media_type, std::vector<std::uint8_t> stored,
                                       std::size_t decoded_size) {
    const std::string& k = texts_.emplace_back(std::move(key));
    const std::string& t = texts_.emplace_back(std::move(media_type));
    const std::vector<std::uint8_t>& s = streams_.emplace_back(std::move(stored));
    documents_.push_back({k, t, s, decoded_size});
    return *this;
}

FixtureTable& FixtureTable::add_hash(std::string hash) {
    hashes_.push_back(texts_.emplace_back(std::move(hash)));
    return *this;
}

DocumentTable FixtureTable::table() const {
    return {documents_, hashes_};
}

}  // namespace zv::testing
