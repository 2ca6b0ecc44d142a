#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

#include "platform/shell.h"

namespace zv {

// Registers `scheme` on `context` as a secure, CORS-enabled scheme whose requests under `origin`
// are answered by `handler`; the web context keeps the handler for its lifetime.
void register_content_scheme(WebKitWebContext* context, std::string_view scheme, std::string_view origin,
                             SchemeHandler handler);

}  // namespace zv
