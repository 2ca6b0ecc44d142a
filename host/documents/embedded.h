#pragma once

#include <cstdint>
#include <span>

#include "documents/document_table.h"

namespace zv {

// Defined by the sources that embed_documents generates at build time (target zv_embedded).
const DocumentTable& embedded_documents();

// The window icon, window_icon_bytes of RGBA (window_icon.h).
std::span<const std::uint8_t> embedded_window_icon();

}  // namespace zv
