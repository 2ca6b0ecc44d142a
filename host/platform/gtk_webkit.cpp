#include "platform/gtk_webkit.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "platform/content_scheme.h"
#include "platform/gobject_ptr.h"

namespace zv {

namespace {

struct Activation {
    const Context& context;
    WebKitWebContext* web_context;
    const WebViewOptions& options;
    std::function<void(const MainWindow&)> opened;
    std::exception_ptr failure;
};

// Runs inside GLib's signal emission: nothing may propagate, so a failure ends the loop and is
// thrown once it has returned.
void on_activate(GtkApplication* application, gpointer data) {
    auto& activation = *static_cast<Activation*>(data);
    try {
        // Held here until the window takes it, so that a window that cannot open leaves no view behind.
        WebKitWebView* floating = open_web_view(activation.web_context, activation.context, activation.options);
        GObjectPtr<WebKitWebView> view(WEBKIT_WEB_VIEW(g_object_ref_sink(floating)));
        activation.opened(open_main_window(application, view.get(), activation.context));
    } catch (...) {
        activation.failure = std::current_exception();
        g_application_quit(G_APPLICATION(application));
    }
}

}  // namespace

void GtkWebKitShell::run(const Context& context, SchemeHandler handler) {
    g_set_prgname(context.identity.program_name.c_str());
    g_set_application_name(context.identity.product_name.c_str());
    // GTK's GL probe at display open takes a fifth of a second of the start without a GPU. WebKit is
    // told too, before it starts: the view's setting alone still has it probe GTK's GL for compositing
    // it will not do, and warn that the GL is off. Values of the user's own are kept.
    const char* backend = g_getenv("GDK_BACKEND");
    if (toolkit_gl_unused(machine_compositing(), backend ? backend : "", g_getenv("WAYLAND_DISPLAY") != nullptr)) {
        g_setenv("GDK_GL", "disable", FALSE);
        g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", FALSE);
    }
    if (!gtk_init_check(nullptr, nullptr)) {
        const char* display = std::getenv("DISPLAY");
        throw ShellError(std::string("cannot open display ") + (display && *display ? display : "(DISPLAY is not set)"));
    }

    // Several copies may run side by side, so the identifier names the application but does not
    // make it unique on the session bus.
    GObjectPtr<GtkApplication> application(
        gtk_application_new(context.identity.identifier.c_str(), G_APPLICATION_NON_UNIQUE));
    if (!application) throw ShellError("invalid application identifier " + context.identity.identifier);

    GObjectPtr<WebKitWebContext> web_context(webkit_web_context_new());
    register_content_scheme(web_context.get(), content_scheme, content_origin, std::move(handler));
    prepare(web_context.get());

    Activation activation{context, web_context.get(), options_, [this](const MainWindow& window) { opened(window); },
                          nullptr};
    g_signal_connect(application.get(), "activate", G_CALLBACK(on_activate), &activation);

    // The loop ends when the last window of the application closes.
    const int status = g_application_run(G_APPLICATION(application.get()), 0, nullptr);
    if (activation.failure) std::rethrow_exception(activation.failure);
    if (status != 0) throw ShellError("the event loop ended with status " + std::to_string(status));
}

std::unique_ptr<Shell> make_platform_shell() {
    return std::make_unique<GtkWebKitShell>();
}

}  // namespace zv
