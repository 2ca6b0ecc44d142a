#pragma once

#include <webkit2/webkit2.h>

#include "context.h"
#include "platform/compositing_policy.h"

namespace zv {

// What the test-only automation build does differently with the web view; the shipped app keeps
// every option off.
struct WebViewOptions {
    bool console_to_stdout = false;         // the page's console messages go to standard output
    bool controlled_by_automation = false;  // a WebDriver session drives the view
    bool close_with_view = false;           // the page or the driver closing the view closes its window
};

// How the web view should draw on this machine: ZELVASTACK_COMPOSITING if set, else by its GPU.
[[nodiscard]] Compositing machine_compositing();

// A web view of `web_context` with the window's settings and the compositing this machine should
// use, following navigations only under the origin of the context's start address, and loading it.
// The view is floating: the window that takes it owns it.
WebKitWebView* open_web_view(WebKitWebContext* web_context, const Context& context, const WebViewOptions& options);

}  // namespace zv
