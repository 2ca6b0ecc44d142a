/*
 * Answers requests for a custom URI scheme from a C++ handler. Registration hands the web context
 * a heap-allocated route, which comes back as callback data on each request. The callback strips
 * the origin from the URI, calls the handler with the rest, and finishes the request with either
 * its response or an error.
 */
#include "platform/content_scheme.h"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/content_address.h"
#include "platform/gobject_ptr.h"

namespace zv {

namespace {

struct SchemeRoute {
    std::string origin;
    SchemeHandler handler;
};

void finish_with_error(WebKitURISchemeRequest* request, GIOErrorEnum code, const std::string& message) {
    GErrorPtr error(g_error_new_literal(G_IO_ERROR, code, message.c_str()));
    webkit_uri_scheme_request_finish_error(request, error.get());
}

void finish_with_response(WebKitURISchemeRequest* request, Response response) {
    // The body moves into the stream without a copy; GLib frees it when WebKit is done reading.
    auto body = std::make_unique<std::string>(std::move(response.body));
    const auto size = static_cast<gint64>(body->size());
    // A short string keeps its characters inside the string object itself, so this pointer holds
    // only while that object stays put; hence the string lives on the heap.
    const void* data = body->data();
    GBytesPtr bytes(g_bytes_new_with_free_func(
        data, body->size(), [](gpointer owned) { delete static_cast<std::string*>(owned); }, body.get()));
    // The bytes now own the string through their free function; keeping it here as well would
    // delete it twice.
    body.release();

    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    GObjectPtr<WebKitURISchemeResponse> answer(webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_status(answer.get(), static_cast<guint>(response.status), nullptr);
    webkit_uri_scheme_response_set_content_type(answer.get(), response.media_type.c_str());

    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    // Appending keeps an earlier header of the same name, where replacing would drop it.
    for (const auto& [name, value] : response.headers) {
        soup_message_headers_append(headers, name.c_str(), value.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers);  // takes ownership

    webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

void answer_request(WebKitURISchemeRequest* request, gpointer data) {
    const auto& route = *static_cast<const SchemeRoute*>(data);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    const auto address = address_under_origin(uri ? uri : "", route.origin);
    if (!address) {
        finish_with_error(request, G_IO_ERROR_NOT_FOUND, "not under " + route.origin);
        return;
    }
    // This runs inside a GLib callback: nothing may propagate.
    try {
        // The handler runs before the request is finished, so when it throws, the catch blocks
        // below still finish the request exactly once.
        finish_with_response(request, route.handler(*address));
    } catch (const std::exception& error) {
        finish_with_error(request, G_IO_ERROR_FAILED, error.what());
    } catch (...) {
        finish_with_error(request, G_IO_ERROR_FAILED, "unknown error");
    }
}

}  // namespace

void register_content_scheme(WebKitWebContext* context, std::string_view scheme, std::string_view origin,
                             SchemeHandler handler) {
    const std::string name(scheme);
    // The route outlives this call, so it copies the origin instead of keeping the caller's view.
    auto route = std::make_unique<SchemeRoute>(SchemeRoute{std::string(origin), std::move(handler)});
    webkit_web_context_register_uri_scheme(
        context, name.c_str(), answer_request, route.release(),
        [](gpointer owned) { delete static_cast<SchemeRoute*>(owned); });

    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, name.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, name.c_str());
}

}  // namespace zv
