#pragma once

#include <string_view>

namespace zv {

// Media type of a build output file by its extension; "application/octet-stream" when unknown.
std::string_view media_type_for(std::string_view file_name);

}  // namespace zv
