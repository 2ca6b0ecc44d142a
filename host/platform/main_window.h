#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "context.h"
#include "platform/web_view.h"

namespace zv {

struct MainWindow {
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
};

// Creates the application's one window from its configuration, filled by the web view that
// open_web_view makes with `options`; the application owns the window. Throws ShellError for an
// invalid window icon.
MainWindow open_main_window(GtkApplication* application, WebKitWebContext* web_context, const Context& context,
                            const WebViewOptions& options);

}  // namespace zv
