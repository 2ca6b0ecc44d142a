#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zv {

struct EmbeddedFile {
    std::string key;
    std::string media_type;
    std::vector<std::uint8_t> stored;  // one complete Brotli stream
    std::size_t decoded_size;
};

// Writes the C++ source that defines embedded_documents() and embedded_window_icon().
void write_embedded_source(std::ostream& out, const std::vector<EmbeddedFile>& files,
                           const std::vector<std::uint8_t>& window_icon);

}  // namespace zv
