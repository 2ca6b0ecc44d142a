#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/document_table.h"

namespace zv {

struct Response {
    int status;
    std::string media_type;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// Answers one request of the content scheme. `address` is everything after the origin,
// e.g. "/pallets/3?x=1#y" (possibly empty). `policy` is the page policy without hash sources.
// Reads nothing but the table; every address gets an answer.
[[nodiscard]] Response serve(const DocumentTable& table, std::string_view policy, std::string_view address);

}  // namespace zv
