#pragma once

#include <webkit2/webkit2.h>

namespace zv {

// Keeps the page of `view` receiving the user's keys and clicks in the order they were given (see
// InputSequencer): GDK's events pass through it on their way to GTK, and a script in a world of its
// own reports when a barrier or a click has reached the page. It lives as long as the view.
// It takes GDK's event handler, which is one for the whole process: right for an app of one window,
// and a second view would need the handler shared between them.
void keep_input_order(WebKitWebView* view);

}  // namespace zv
