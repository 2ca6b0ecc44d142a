#pragma once

#include <webkit2/webkit2.h>

namespace zv {

// The query a restarted interface is loaded with, so that it tells the user once (the interface
// reads it under the same name, in its restart notice).
inline constexpr const char* restarted_query = "restarted";

// When the web process behind `view` ends (a crash, the memory limit), says why on standard error and
// loads the interface again at the address it showed, with `restarted_query`. An end that follows the
// last restart within ten seconds shows a plain page of the host's instead, so that an interface that
// cannot stay up is not loaded again and again.
void restart_page_when_its_process_ends(WebKitWebView* view);

}  // namespace zv
