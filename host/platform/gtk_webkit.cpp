#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/automation.h"
#include "platform/content_scheme.h"
#include "platform/gobject_ptr.h"
#include "platform/main_window.h"
#include "platform/shell.h"

namespace zv {

namespace {

class GtkWebKitShell final : public Shell {
public:
    explicit GtkWebKitShell(bool automation = false) : automation_(automation) {}

    void run(const Context& context, SchemeHandler handler) override {
        g_set_prgname(context.identity.program_name.c_str());
        g_set_application_name(context.identity.product_name.c_str());
        if (!gtk_init_check(nullptr, nullptr)) {
            const char* display = std::getenv("DISPLAY");
            throw ShellError(std::string("cannot open display ") + (display && *display ? display : "(DISPLAY is not set)"));
        }

        // Several copies may run side by side, so the identifier names the application but does
        // not make it unique on the session bus.
        GObjectPtr<GtkApplication> application(
            gtk_application_new(context.identity.identifier.c_str(), G_APPLICATION_NON_UNIQUE));
        if (!application) throw ShellError("invalid application identifier " + context.identity.identifier);

        GObjectPtr<WebKitWebContext> web_context(webkit_web_context_new());
        register_content_scheme(web_context.get(), content_scheme, content_origin, std::move(handler));

        Activation activation{context, web_context.get(), automation_, nullptr, false, nullptr};
        g_signal_connect(application.get(), "activate", G_CALLBACK(on_activate), &activation);
        if (automation_) {
            webkit_web_context_set_automation_allowed(web_context.get(), TRUE);
            g_signal_connect(web_context.get(), "automation-started", G_CALLBACK(on_automation_started), &activation);
        }

        // The loop ends when the last window of the application closes.
        const int status = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
        if (activation.failure) std::rethrow_exception(activation.failure);
        if (status != 0) throw ShellError("the event loop ended with status " + std::to_string(status));
    }

private:
    struct Activation {
        const Context& context;
        WebKitWebContext* web_context;
        bool automation;
        WebKitWebView* view = nullptr;
        bool view_given = false;
        std::exception_ptr failure;
    };

    // Runs inside GLib's signal emission: nothing may propagate, so a failure ends the loop and
    // is thrown once it has returned.
    static void on_activate(GtkApplication* application, gpointer data) {
        auto& activation = *static_cast<Activation*>(data);
        try {
            activation.view =
                open_main_window(application, activation.web_context, activation.context, activation.automation).view;
        } catch (...) {
            activation.failure = std::current_exception();
            g_application_quit(G_APPLICATION(application));
        }
    }

    static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
        g_signal_connect(session, "create-web-view", G_CALLBACK(give_web_view), data);
    }

    // The driver gets the main window's view once; the app opens no second one.
    static WebKitWebView* give_web_view(WebKitAutomationSession*, gpointer data) {
        auto& activation = *static_cast<Activation*>(data);
        if (activation.view_given || !activation.view) return nullptr;
        activation.view_given = true;
        return activation.view;
    }

    bool automation_;
};

}  // namespace

std::unique_ptr<Shell> make_platform_shell() {
    return std::make_unique<GtkWebKitShell>();
}

std::unique_ptr<Shell> make_automation_shell() {
    return std::make_unique<GtkWebKitShell>(true);
}

}  // namespace zv
