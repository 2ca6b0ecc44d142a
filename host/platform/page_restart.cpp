/*
 * Answers the end of a view's web process by loading the page again or, when that does not last,
 * by settling on a static error page. The signal handler decides from a Restarts record that is
 * allocated for the connection and freed with it. Reloading stamps the record's time; giving up
 * sets its flag, after which further ends are only reported.
 */
#include "platform/page_restart.h"

#include <glib.h>

#include <iostream>
#include <string>
#include <string_view>

namespace zv {

namespace {

constexpr gint64 quick_repeat_us = 10 * G_USEC_PER_SEC;

constexpr const char* error_page = R"html(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>ZelvaStack</title></head>
<body style="font: 16px/1.5 sans-serif; margin: 3em; max-width: 40em">
<h1 style="font-size: 1.4em">The interface stopped working</h1>
<p>It stopped twice within a few seconds and was not started again. Close this window and open the app again.</p>
</body>
</html>
)html";

const char* reason_text(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
        case WEBKIT_WEB_PROCESS_CRASHED:
            return "crashed";
        case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
            return "exceeded its memory limit";
        case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
            return "was ended by the app";
    }
    // Reached by a reason without a case above, so that the report still reads as a sentence.
    return "ended";
}

// `uri` with the restart query added, before any fragment.
std::string with_restart_query(std::string_view uri) {
    // The query must stand before the fragment, or it would become part of it: "/a?x=1#top" turns
    // into "/a?x=1&restarted#top", and "/a" into "/a?restarted".
    const auto fragment = uri.find('#');
    const std::string_view head = uri.substr(0, fragment);
    std::string marked(head);
    marked += head.find('?') == std::string_view::npos ? '?' : '&';
    marked += restarted_query;
    if (fragment != std::string_view::npos) marked += uri.substr(fragment);
    return marked;
}

void report(const std::string& line) {
    const char* program = g_get_prgname();
    std::cerr << (program ? program : "zelvastack") << ": " << line << '\n' << std::flush;
}

struct Restarts {
    gint64 last_us = 0;  // when the interface was last loaded again; 0 before
    bool gave_up = false;
};

void on_process_ended(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto& restarts = *static_cast<Restarts*>(data);
    const std::string ended = std::string("the interface's web process ") + reason_text(reason);
    if (restarts.gave_up) {
        report(ended + " on the error page");
        return;
    }
    const char* current = webkit_web_view_get_uri(view);
    const std::string address = current ? current : "";
    const gint64 now = g_get_monotonic_time();
    // A zero last_us is excluded because the monotonic clock may itself read under ten seconds
    // soon after boot. An end 4 s after a restart gives up; one after 15 s restarts again and the
    // time is measured anew from there.
    if (address.empty() || (restarts.last_us != 0 && now - restarts.last_us < quick_repeat_us)) {
        restarts.gave_up = true;
        report(ended + " again right after a restart; showing an error page");
        // Shown at the interface's own address, the one navigation the window follows.
        webkit_web_view_load_alternate_html(view, error_page, address.c_str(), nullptr);
        return;
    }
    restarts.last_us = now;
    report(ended + "; loading the interface again at " + address);
    webkit_web_view_load_uri(view, with_restart_query(address).c_str());
}

}  // namespace

void restart_page_when_its_process_ends(WebKitWebView* view) {
    g_signal_connect_data(view, "web-process-terminated", G_CALLBACK(on_process_ended), new Restarts{},
                          [](gpointer owned, GClosure*) { delete static_cast<Restarts*>(owned); }, GConnectFlags{});
}

}  // namespace zv
