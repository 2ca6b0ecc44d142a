#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "context.h"

namespace zv {

struct MainWindow {
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
};

// Creates the application's one window from its configuration, filled by `view`, which the window
// takes a reference to; the application owns the window. Throws ShellError for an invalid window icon,
// before the window takes the view.
MainWindow open_main_window(GtkApplication* application, WebKitWebView* view, const Context& context);

}  // namespace zv
