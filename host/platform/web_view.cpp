/*
 * Builds the web view in a fixed order: settings and construction properties, then the signal
 * handlers, and the load of the start address last, so that the first navigation already meets
 * decide_policy. That handler compares navigations with an origin string its connection owns. The
 * drawing policy is chosen from an environment variable and the render nodes found under /dev/dri.
 */
#include "platform/web_view.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/gobject_ptr.h"
#include "platform/input/input_order.h"
#include "platform/navigation_policy.h"
#include "platform/page_restart.h"

namespace zv {

namespace {

// A DRM render node is what WebKit's GPU compositing draws through.
bool has_gpu_render_node() {
    // With an error_code, a missing or unreadable directory ends the loop and gives false instead
    // of throwing. "renderD128" matches, "card0" does not.
    std::error_code error;
    std::filesystem::directory_iterator entry("/dev/dri", error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

WebKitHardwareAccelerationPolicy acceleration_policy() {
    return machine_compositing() == Compositing::accelerated ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS
                                                             : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER;
}

GObjectPtr<WebKitSettings> web_settings(const WindowConfig& config, const WebViewOptions& options) {
    GObjectPtr<WebKitSettings> settings(webkit_settings_new());
    // The driver offers no console events, so the tests read the console here.
    webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(), options.console_to_stdout);
    webkit_settings_set_enable_javascript(settings.get(), !config.javascript_disabled);
    webkit_settings_set_enable_developer_extras(settings.get(), FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings.get(), FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings.get(), FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings.get(), acceleration_policy());
    return settings;
}

// New windows never open; other navigations are followed only under the app's origin.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    const auto& origin = *static_cast<const std::string*>(data);
    // Tested before the address, so even one under the origin opens no second window.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    // TRUE means the decision was made here; FALSE hands it to WebKit's default handling, as for
    // response decisions.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // A string_view cannot be made from null, so a missing URI is judged as an empty one.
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

void close_window_with_view(WebKitWebView* view) {
    // The window is looked up when the signal fires, because the view is not yet inside one when
    // this is connected.
    g_signal_connect(view, "close", G_CALLBACK(+[](WebKitWebView* closed, gpointer) {
                         gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(closed)));
                     }),
                     nullptr);
}

}  // namespace

Compositing machine_compositing() {
    const char* told = g_getenv("ZELVASTACK_COMPOSITING");
    // A variable set to nothing counts the same as an unset one.
    return choose_compositing(told ? told : "", has_gpu_render_node());
}

WebKitWebView* open_web_view(WebKitWebContext* web_context, const Context& context, const WebViewOptions& options) {
    const WindowConfig& config = context.window;
    const auto settings = web_settings(config, options);
    // The context, the ephemeral mode and automation control can only be given at construction.
    // The view takes its own reference to the settings.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW,
                                              "web-context", web_context,
                                              "settings", settings.get(),
                                              "is-ephemeral", config.incognito ? TRUE : FALSE,
                                              "is-controlled-by-automation", options.controlled_by_automation ? TRUE : FALSE,
                                              nullptr));
    if (!config.drag_and_drop) gtk_drag_dest_unset(GTK_WIDGET(view));
    if (config.transparent) {
        // This clears only the view's background; the desktop shows through once make_transparent
        // has prepared the window as well.
        const GdkRGBA clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view, &clear);
    }

    const std::string start = context.start_address();
    keep_on_origin(view, start);
    if (options.close_with_view) close_window_with_view(view);
    // The ordering hears from the page through a script; without scripts nothing could end its waits.
    if (!config.javascript_disabled) keep_input_order(view);
    // Connected before the load, so that a process ending during the first load is handled too.
    restart_page_when_its_process_ends(view);
    webkit_web_view_load_uri(view, start.c_str());
    return view;
}

}  // namespace zv
