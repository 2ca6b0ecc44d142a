#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "context.h"

namespace zv {

struct MainWindow {
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
};

// Creates the application's one window from its configuration, with a web view of `web_context`
// filling it and opening the context's start address; the application owns the window. The view
// follows navigations only under the start address's origin. With `automation` the view is marked
// as controlled by automation, writes the page's console messages to standard output, and closes
// the window when the page or the driver closes it. Throws ShellError for an invalid window icon.
MainWindow open_main_window(GtkApplication* application, WebKitWebContext* web_context, const Context& context,
                            bool automation);

}  // namespace zv
