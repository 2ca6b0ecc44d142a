#pragma once

#include <webkit2/webkit2.h>

namespace zv {

// Keeps the page of `view` receiving the user's keys and clicks in the order they were given (see
// InputSequencer): GDK's events pass through it on their way to GTK, and a script in a world of its
// own reports when a barrier has reached the page. It lives as long as the view.
void keep_input_order(WebKitWebView* view);

}  // namespace zv
