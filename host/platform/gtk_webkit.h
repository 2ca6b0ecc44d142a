#pragma once

#include <webkit2/webkit2.h>

#include "platform/main_window.h"
#include "platform/shell.h"
#include "platform/web_view.h"

namespace zv {

// The GTK 3 + WebKitGTK shell. A test build may extend it through the two hooks.
class GtkWebKitShell : public Shell {
public:
    explicit GtkWebKitShell(WebViewOptions options = {}) : options_(options) {}

    void run(const Context& context, SchemeHandler handler) final;

protected:
    // Runs once the web context exists, before the window opens.
    virtual void prepare(WebKitWebContext*) {}
    // Runs once the main window is open.
    virtual void opened(const MainWindow&) {}

private:
    WebViewOptions options_;
};

}  // namespace zv
