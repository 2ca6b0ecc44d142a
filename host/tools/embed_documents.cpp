// embed_documents <ui build output folder> <window icon .rgba> <output .cpp>
// Compresses every file of the interface build output into one Brotli stream and writes the
// document table source. Exits non-zero (and writes nothing) on any failure.
#include <brotli/encode.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tools/media_types.h"
#include "tools/source_writer.h"
#include "window_icon.h"

namespace fs = std::filesystem;

namespace {

// Throws if the file cannot be opened; an empty file gives an empty vector.
std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text mode is only a hint to the encoder; the stream decodes the same way in either mode.
std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& bytes, bool text) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 64);
    // Goes in as the capacity of the buffer and comes back as the number of bytes written, which
    // the resize below trims to.
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC,
                               bytes.size(), bytes.data(), &size, out.data())) {
        throw std::runtime_error("brotli compression failed");
    }
    out.resize(size);
    return out;
}

// Turns each regular file under the root into a table entry whose key is its path from the root
// with a leading slash and forward slashes: root/assets/app.js becomes "/assets/app.js". Any
// unreadable file stops the whole run by throwing.
std::vector<zv::EmbeddedFile> embed_folder(const fs::path& root) {
    if (!fs::is_directory(root)) throw std::runtime_error(root.string() + " is not a folder");
    std::vector<zv::EmbeddedFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Appended rather than "/" + path: GCC 12 warns falsely (-Wrestrict) on the operator+ form.
        std::string key = "/";
        key += entry.path().lexically_relative(root).generic_string();
        const std::vector<std::uint8_t> bytes = read_file(entry.path());
        const std::string_view type = zv::media_type_for(key);
        // The suffix tests catch textual types outside text/, such as application/json and
        // image/svg+xml; image/png and font/woff2 use the generic mode.
        const bool text = type.starts_with("text/") || type.ends_with("json") || type.ends_with("xml");
        files.push_back({key, std::string(type), compress(bytes, text), bytes.size()});
    }
    // Directory iteration order is unspecified, so sorting by key gives the same table for the
    // same files. Keys compare byte by byte, which puts uppercase letters before lowercase ones.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    if (files.empty()) throw std::runtime_error(root.string() + " holds no files");
    return files;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for any failure reported by exception and 0 once the
// output is in place.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: embed_documents <ui build output folder> <window icon .rgba> <output .cpp>\n";
        return 2;
    }
    try {
        const std::vector<zv::EmbeddedFile> files = embed_folder(argv[1]);
        const std::vector<std::uint8_t> icon = read_file(argv[2]);
        // The raw pixels carry no header, so the length is the only check possible: 32 * 32 * 4 =
        // 4,096 bytes.
        if (icon.size() != zv::window_icon_bytes) {
            const std::string side = std::to_string(zv::window_icon_side);
            throw std::runtime_error(std::string(argv[2]) + ": expected " + std::to_string(zv::window_icon_bytes) +
                                     " bytes of " + side + "x" + side + " RGBA, found " + std::to_string(icon.size()));
        }
        // The source is built in memory first, so bad input throws before the output folder is
        // touched.
        std::ostringstream source;
        zv::write_embedded_source(source, files, icon);

        // Write beside the target and rename, so a failed run never leaves half a table.
        const fs::path output = argv[3];
        const fs::path partial = output.string() + ".partial";
        {
            // The inner scope closes the stream before the rename. Flushing pushes buffered data
            // out, so an earlier open or write error shows up in that one check.
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out << source.str();
            if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
        }
        fs::rename(partial, output);
        for (const zv::EmbeddedFile& file : files) {
            std::cout << "embedded " << file.key << ": " << file.decoded_size << " -> " << file.stored.size()
                      << " bytes\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "embed_documents: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
