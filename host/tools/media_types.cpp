/*
 * Maps a file name to its media type by looking up the text from its last dot in a fixed table,
 * with one fallback for everything else.
 */
#include "tools/media_types.h"

#include <array>
#include <utility>

namespace zv {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> types{{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ico", "image/vnd.microsoft.icon"},
    {".webp", "image/webp"},
    {".woff2", "font/woff2"},
    {".woff", "font/woff"},
    {".txt", "text/plain"},
    {".wasm", "application/wasm"},
}};

}  // namespace

std::string_view media_type_for(std::string_view file_name) {
    // Only the last dot counts: "/app.min.js" gives ".js". The match is exact and case-sensitive,
    // so ".JS" gets the fallback, as does a name whose only dot is in a folder, like "/v1.2/data".
    const std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos) return "application/octet-stream";
    const std::string_view extension = file_name.substr(dot);
    for (const auto& [suffix, type] : types) {
        if (suffix == extension) return type;
    }
    return "application/octet-stream";
}

}  // namespace zv
