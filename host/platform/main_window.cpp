#include "platform/main_window.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/compositing_policy.h"
#include "platform/gobject_ptr.h"
#include "platform/navigation_policy.h"
#include "platform/shell.h"

namespace zv {

namespace {

constexpr int icon_size = 32;
constexpr int icon_channels = 4;

void check_icon(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != icon_size * icon_size * icon_channels) {
        throw ShellError("the window icon holds " + std::to_string(rgba.size()) + " bytes, not 32x32 RGBA");
    }
}

void set_icon(GtkWindow* window, std::span<const std::uint8_t> rgba) {
    GBytesPtr bytes(g_bytes_new(rgba.data(), rgba.size()));
    GObjectPtr<GdkPixbuf> icon(gdk_pixbuf_new_from_bytes(bytes.get(), GDK_COLORSPACE_RGB, TRUE, 8, icon_size,
                                                         icon_size, icon_size * icon_channels));
    gtk_window_set_icon(window, icon.get());
}

void set_size_limits(GtkWindow* window, const WindowConfig& config) {
    GdkGeometry limits{};
    limits.min_width = config.min_inner_size.width;
    limits.min_height = config.min_inner_size.height;
    auto kinds = GDK_HINT_MIN_SIZE;
    if (config.max_inner_size) {
        limits.max_width = config.max_inner_size->width;
        limits.max_height = config.max_inner_size->height;
        kinds = static_cast<GdkWindowHints>(kinds | GDK_HINT_MAX_SIZE);
    }
    gtk_window_set_geometry_hints(window, nullptr, &limits, kinds);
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

void make_transparent(GtkWindow* window, WebKitWebView* view) {
    if (GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_window_get_screen(window))) {
        gtk_widget_set_visual(GTK_WIDGET(window), visual);
    }
    gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
    const GdkRGBA clear{0, 0, 0, 0};
    webkit_web_view_set_background_color(view, &clear);
}

// A DRM render node is what WebKit's GPU compositing draws through.
bool has_gpu_render_node() {
    std::error_code error;
    std::filesystem::directory_iterator entry("/dev/dri", error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

WebKitHardwareAccelerationPolicy acceleration_policy() {
    const char* told = g_getenv("ZELVASTACK_COMPOSITING");
    return choose_compositing(told ? told : "", has_gpu_render_node()) == Compositing::accelerated
               ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS
               : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
}

GObjectPtr<WebKitSettings> web_settings(const WindowConfig& config, bool automation) {
    GObjectPtr<WebKitSettings> settings(webkit_settings_new());
    // The driver offers no console events, so the tests read the console here.
    webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(), automation);
    webkit_settings_set_enable_javascript(settings.get(), !config.javascript_disabled);
    webkit_settings_set_enable_developer_extras(settings.get(), FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings.get(), FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings.get(), FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings.get(), acceleration_policy());
    return settings;
}

WebKitWebView* new_web_view(WebKitWebContext* web_context, const WindowConfig& config, bool automation) {
    const auto settings = web_settings(config, automation);
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,
                                              "web-context", web_context,
                                              "settings", settings.get(),
                                              "is-ephemeral", config.incognito ? TRUE : FALSE,
                                              "is-controlled-by-automation", automation ? TRUE : FALSE,
                                              nullptr));
    if (!config.drag_and_drop) gtk_drag_dest_unset(GTK_WIDGET(view));
    return view;
}

// New windows never open; other navigations are followed only under the app's origin.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    const auto& origin = *static_cast<const std::string*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (decide_navigation(uri ? uri : "", origin) == NavigationDecision::allow) return FALSE;
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

void keep_on_origin(WebKitWebView* view, std::string_view start_address) {
    auto origin = std::make_unique<std::string>(origin_of(start_address));
    g_signal_connect_data(view, "decide-policy", G_CALLBACK(decide_policy), origin.release(),
                          [](gpointer owned, GClosure*) { delete static_cast<std::string*>(owned); },
                          GConnectFlags{});
}

// Ending the driver's session closes the view; the app ends with it.
void close_with_view(WebKitWebView* view, GtkWindow* window) {
    g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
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

MainWindow open_main_window(GtkApplication* application, WebKitWebContext* web_context, const Context& context,
                            bool automation) {
    const WindowConfig& config = context.window;
    check_icon(context.window_icon);
    auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    gtk_window_set_application(window, application);
    gtk_widget_set_name(GTK_WIDGET(window), config.label.c_str());

    gtk_window_set_title(window, config.title.c_str());
    gtk_window_set_default_size(window, config.inner_size.width, config.inner_size.height);
    set_size_limits(window, config);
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

    WebKitWebView* view = new_web_view(web_context, config, automation);
    if (config.transparent) make_transparent(window, view);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    set_window_functions(window, config);

    const std::string start = context.start_address();
    keep_on_origin(view, start);
    if (automation) close_with_view(view, window);
    webkit_web_view_load_uri(view, start.c_str());
    if (config.visible) {
        gtk_widget_show_all(GTK_WIDGET(window));
        if (config.focus) gtk_window_present(window);
    }
    return {window, view};
}

}  // namespace zv
