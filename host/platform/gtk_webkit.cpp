#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/content_scheme.h"
#include "platform/gobject_ptr.h"
#include "platform/main_window.h"
#include "platform/shell.h"

namespace zv {

namespace {

class GtkWebKitShell final : public Shell {
public:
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

        Activation activation{context, web_context.get()};
        g_signal_connect(application.get(), "activate", G_CALLBACK(on_activate), &activation);

        // The loop ends when the last window of the application closes.
        const int status = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
        if (status != 0) throw ShellError("the event loop ended with status " + std::to_string(status));
    }

private:
    struct Activation {
        const Context& context;
        WebKitWebContext* web_context;
    };

    static void on_activate(GtkApplication* application, gpointer data) {
        const auto& activation = *static_cast<const Activation*>(data);
        open_main_window(application, activation.web_context, activation.context);
    }
};

}  // namespace

std::unique_ptr<Shell> make_platform_shell() {
    return std::make_unique<GtkWebKitShell>();
}

}  // namespace zv
