#include "platform/main_window.h"

#include <gdk/gdkwayland.h>

#include <memory>
#include <string>

#include "platform/gobject_ptr.h"
#include "platform/shell.h"
#include "platform/window_title.h"
#include "window_icon.h"

namespace zv {

namespace {

void check_icon(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != window_icon_bytes) {
        const std::string side = std::to_string(window_icon_side);
        throw ShellError("the window icon holds " + std::to_string(rgba.size()) + " bytes, not " + side + "x" + side +
                         " RGBA");
    }
}

void set_icon(GtkWindow* window, std::span<const std::uint8_t> rgba) {
    GBytesPtr bytes(g_bytes_new(rgba.data(), rgba.size()));
    GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8, window_icon_side,
                                                         window_icon_side, window_icon_side * window_icon_channels));
    gtk_window_set_icon(window, icon.get());
}

// The minimum holds the content area: GTK counts its geometry hints over the whole window, which on
// Wayland includes the title bar GTK draws itself, and a window shrunk to them would leave the web
// view less than the minimum.
void set_size_limits(GtkWindow* window, WebKitWebView* view, const WindowConfig& config) {
    gtk_widget_set_size_request(GTK_WIDGET(view), config.min_inner_size.width, config.min_inner_size.height);
    if (!config.max_inner_size) return;
    GdkGeometry limits{};
    limits.max_width = config.max_inner_size->width;
    limits.max_height = config.max_inner_size->height;
    gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MAX_SIZE);
}

// Without a session bus GTK names a Wayland window after the program; the desktop matches a window
// to its launcher by this name, so it is always the application identifier.
void name_wayland_window(GtkWindow* window, const std::string& identifier) {
    auto name = std::make_unique<std::string>(identifier);
    g_signal_connect_data(window, "map", G_CALLBACK(+[](GtkWidget* mapped, gpointer data) {
                              GdkWindow* surface = gtk_widget_get_window(mapped);
                              if (GDK_IS_WAYLAND_WINDOW(surface)) {
                                  gdk_wayland_window_set_application_id(surface,
                                                                        static_cast<std::string*>(data)->c_str());
                              }
                          }),
                          name.release(), [](gpointer owned, GClosure*) { delete static_cast<std::string*>(owned); },
                          G_CONNECT_AFTER);
}

// The window manager offers maximize, minimize and close unless told otherwise.
void set_window_functions(GtkWindow* window, const WindowConfig& config) {
    if (config.maximizable && config.minimizable && config.closable) return;
    int withheld = 0;
    if (!config.maximizable) withheld |= GDK_FUNC_MAXIMIZE;
    if (!config.minimizable) withheld |= GDK_FUNC_MINIMIZE;
    if (!config.closable) withheld |= GDK_FUNC_CLOSE;
    gtk_widget_realize(GTK_WIDGET(window));
    gdk_window_set_functions(gtk_widget_get_window(GTK_WIDGET(window)),
                             static_cast<GdkWMFunction>(GDK_FUNC_ALL | withheld));
}

void make_transparent(GtkWindow* window) {
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_window_get_screen(window))) {
        gtk_widget_set_visual(GTK_WIDGET(window), visual);
    }
    gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
}

// Window switches with no GTK 3 / WebKitGTK counterpart. This backend applies none of them; each
// holds its declared value here without code (or cannot be honoured), and another backend owes
// them where its platform has them:
//   create_at_startup            the one window always opens at start-up
//   shadow                       drawn by the window manager; GTK has no per-window switch
//   link_previews                no link previews in WebKitGTK
//   content_protected            X11 offers no protection from screen capture
//   title_hidden                 a title bar drawn by the window manager cannot hide its title
//   accept_first_mouse           whether the first click activates only is the window manager's choice
//   zoom_hotkeys                 WebKitGTK binds no zoom keys, so "off" holds
//   browser_extensions           no browser extensions in WebKitGTK
//   use_https_scheme             the content scheme is registered as itself, not under https
//   disable_input_accessory_view no input accessory view on the desktop

}  // namespace

MainWindow open_main_window(GtkApplication* application, WebKitWebView* view, const Context& context) {
    const WindowConfig& config = context.window;
    check_icon(context.window_icon);
    auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_application(window, application);
    gtk_widget_set_name(GTK_WIDGET(window), config.label.c_str());

    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.inner_size.width, config.inner_size.height);
    gtk_window_set_position(window, config.centered ? GTK_WIN_POS_CENTER : GTK_WIN_POS_NONE);
    gtk_window_set_resizable(window, config.resizable);
    gtk_window_set_decorated(window, config.decorations);
    gtk_window_set_deletable(window, config.closable);
    gtk_window_set_accept_focus(window, config.focusable);
    gtk_window_set_focus_on_map(window, config.focus);
    gtk_window_set_keep_above(window, config.always_on_top);
    gtk_window_set_keep_below(window, config.always_on_bottom);
    gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
    gtk_window_set_skip_pager_hint(window, config.skip_taskbar);
    if (config.visible_on_all_workspaces) gtk_window_stick(window);
    if (config.maximized) gtk_window_maximize(window);
    if (config.fullscreen) gtk_window_fullscreen(window);
    set_icon(window, context.window_icon);
    name_wayland_window(window, context.identity.identifier);

    if (config.transparent) make_transparent(window);
    set_size_limits(window, view, config);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    follow_page_title(view, config.title);
    set_window_functions(window, config);
    if (config.visible) {
        gtk_widget_show_all(GTK_WIDGET(window));
        if (config.focus) gtk_window_present(window);
    }
    return {window, view};
}

}  // namespace zv
