#pragma once

#include <cstdint>
#include <span>

#include "documents/document_table.h"

namespace zv {

// Defined by the sources that embed_documents generates at build time (target zv_embedded).
const DocumentTable& embedded_documents();

// The 32x32 RGBA window icon (4096 bytes).
std::span<const std::uint8_t> embedded_window_icon();

}  // namespace zv
