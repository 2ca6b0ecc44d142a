#include "platform/window_title.h"

#include <memory>
#include <utility>

namespace zv {

namespace {

void show_page_title(WebKitWebView* view, const std::string& configured) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
    if (!GTK_IS_WINDOW(toplevel)) return;
    const char* page = webkit_web_view_get_title(view);
    gtk_window_set_title(GTK_WINDOW(toplevel), page && *page ? page : configured.c_str());
}

// The handler of GObject's "notify" signal: (GObject*, GParamSpec*, gpointer).
void on_title_changed(WebKitWebView* view, GParamSpec*, gpointer data) {
    show_page_title(view, *static_cast<const std::string*>(data));
}

}  // namespace

void follow_page_title(WebKitWebView* view, std::string configured) {
    auto owned = std::make_unique<std::string>(std::move(configured));
    show_page_title(view, *owned);
    // The closure owns the configured title and frees it when the view goes.
    g_signal_connect_data(view, "notify::title", G_CALLBACK(on_title_changed), owned.release(),
                          [](gpointer title, GClosure*) { delete static_cast<std::string*>(title); }, GConnectFlags{});
}

}  // namespace zv
