#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "context.h"

namespace zv {

// Creates the application's one window from its configuration, with a web view of `web_context`
// filling it and opening the context's start address; the application owns the window.
GtkWindow* open_main_window(GtkApplication* application, WebKitWebContext* web_context, const Context& context);

}  // namespace zv
