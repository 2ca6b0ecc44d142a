#include "automation/automation_shell.h"

#include "platform/gtk_webkit.h"

namespace zv {

namespace {

// The driver reads the console from standard output, and ending its session closes the app.
constexpr WebViewOptions driven{
    .console_to_stdout = true,
    .controlled_by_automation = true,
    .close_with_view = true,
};

class AutomationShell final : public GtkWebKitShell {
public:
    AutomationShell() : GtkWebKitShell(driven) {}

private:
    void prepare(WebKitWebContext* web_context) override {
        webkit_web_context_set_automation_allowed(web_context, TRUE);
        g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), this);
    }

    void opened(const MainWindow& window) override { view_ = window.view; }

    static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
        g_signal_connect(session, "create-web-view", G_CALLBACK(give_web_view), data);
    }

    // The driver gets the main window's view once; the app opens no second one.
    static WebKitWebView* give_web_view(WebKitAutomationSession*, gpointer data) {
        auto& shell = *static_cast<AutomationShell*>(data);
        if (shell.view_given_ || !shell.view_) return nullptr;
        shell.view_given_ = true;
        return shell.view_;
    }

    WebKitWebView* view_ = nullptr;
    bool view_given_ = false;
};

}  // namespace

std::unique_ptr<Shell> make_automation_shell() {
    return std::make_unique<AutomationShell>();
}

}  // namespace zv
