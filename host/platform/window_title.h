#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace zv {

// Keeps the title of the window holding `view` on the title of the view's page, or on `configured`
// while the page has none (before it loads, or when its title is empty).
void follow_page_title(WebKitWebView* view, std::string configured);

}  // namespace zv
