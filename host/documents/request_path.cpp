/*
 * Derives from an address the requested path, then the table keys to try for it.
 */
#include "documents/request_path.h"

#include "documents/percent_decode.h"

namespace zv {

std::string request_path(std::string_view address) {
    // Cutting before decoding keeps an escaped "%3F" in the path as a plain "?".
    address = address.substr(0, address.find_first_of("?#"));
    if (address.ends_with('/')) address.remove_suffix(1);
    std::string path = percent_decode(address);
    if (path.empty()) return "index.html";
    if (path.starts_with('/')) path.erase(0, 1);
    return path;
}

std::array<std::string, 4> candidate_keys(std::string_view path) {
    std::string key;
    key.reserve(path.size() + 1);
    key.push_back('/');
    key.append(path);
    // "about" gives "/about", "/about.html", "/about/index.html", "/index.html".
    return {key, key + ".html", key + "/index.html", "/index.html"};
}

}  // namespace zv
