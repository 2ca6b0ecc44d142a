/*
 * Assembles the Context that describes the application: identity, main window, page policy,
 * documents, permissions and build settings. The build supplies version, identifier and program
 * name as macros, and constexpr parsers turn a malformed version, dev URL or window label into a
 * compile error. make_context combines these constants with the documents and icon it is given,
 * and build_context calls it with the embedded ones. The finished context then picks its start
 * address from its own build settings.
 */
#include "context.h"

#include "documents/embedded.h"

#include <optional>

namespace zv {

namespace {

#if !defined(ZV_VERSION) || !defined(ZV_APP_ID) || !defined(ZV_PROGRAM)
#error "the build defines ZV_VERSION, ZV_APP_ID and ZV_PROGRAM"
#endif

constexpr std::string_view version_text = ZV_VERSION;
constexpr std::string_view dev_url = "http://127.0.0.1:5173/";
constexpr std::string_view window_label = "main";

// Accepts plain decimal digits only. Nine digits at most keep the value at or below 999,999,999,
// which fits a 32-bit unsigned, so the loop cannot overflow. "0" passes, but "01" is refused for
// its leading zero.
constexpr std::optional<unsigned> parse_number(std::string_view text) {
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// Splits at the first two dots: "1.20.3" has them at 1 and 4 and yields "1", "20" and "3". A third
// dot or a suffix such as "-beta" ends up in the patch text, where parse_number refuses it.
constexpr std::optional<SemanticVersion> parse_version(std::string_view text) {
    const std::size_t first = text.find('.');
    // With no first dot the search is skipped, because npos + 1 wraps to 0 and would start again
    // at the beginning.
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto major = parse_number(text.substr(0, first));
    const auto minor = parse_number(text.substr(first + 1, second - first - 1));
    const auto patch = parse_number(text.substr(second + 1));
    if (!major || !minor || !patch) return std::nullopt;
    return SemanticVersion{*major, *minor, *patch};
}

constexpr bool is_loopback_http_url(std::string_view url) {
    constexpr std::string_view prefix = "http://127.0.0.1:";
    if (!url.starts_with(prefix) || !url.ends_with('/')) return false;
    // The prefix has no "/" at its end, so a URL that passes both tests is longer than the prefix
    // and the length cannot wrap. For dev_url that is 22 - 17 - 1 = 4 characters, "5173".
    const auto port = parse_number(url.substr(prefix.size(), url.size() - prefix.size() - 1));
    return port && *port > 0 && *port < 65536;
}

constexpr bool is_window_label(std::string_view label) {
    if (label.empty()) return false;
    for (char c : label) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '/' || c == ':';
        if (!ok) return false;
    }
    return true;
}

// The fixed values are checked while compiling, so reading them at start-up cannot fail.
static_assert(parse_version(version_text).has_value(), "ZV_VERSION is not a semantic version");
constexpr SemanticVersion version = *parse_version(version_text);
static_assert(is_loopback_http_url(dev_url));
static_assert(is_window_label(window_label));

// The literals join into one string. Each directive but the last must end in "; ", the separator
// page_policy splits on, and script-src must be present for the table's hashes to be added.
constexpr std::string_view policy =
    "default-src 'self'; "
    "connect-src 'self' https://api.tolvane.example https://*.tolvane.example; "
    "img-src 'self' data: https:; "
    "style-src 'self' 'unsafe-inline'; "
    "script-src 'self'";

#ifdef ZELVASTACK_DEV_SERVER
constexpr bool use_dev_server = true;
#else
constexpr bool use_dev_server = false;
#endif

#ifndef ZV_UI_DIST_DIR
// A fallback for builds that do not set the directory.
#define ZV_UI_DIST_DIR "ui/dist"
#endif

}  // namespace

std::string Context::start_address() const {
    if (build.use_dev_server) return build.dev_url;
    // The scheme answers "/" with index.html; opening it there (not at /index.html) starts the
    // interface on its "/" route instead of a path that matches none.
    return std::string(content_origin) + "/";
}

// The icon and the documents are kept as spans, not copies, so the caller's storage must outlive
// the returned context.
Context make_context(DocumentTable documents, std::span<const std::uint8_t> window_icon) {
    Context context;
    context.identity = Identity{
        .product_name = "ZelvaStack",
        .version_text = std::string(version_text),
        .version = version,
        .program_name = ZV_PROGRAM,
        .authors = "Tolvane",
        .description = "ZelvaStack - Pallet Building & Wholesale Sales",
        .identifier = ZV_APP_ID,
    };

    WindowConfig& window = context.window;
    window.label = std::string(window_label);
    window.title = "ZelvaStack | Orvanta";
    window.inner_size = {1280, 800};
    window.min_inner_size = {900, 600};
    window.max_inner_size = std::nullopt;
    // The switches keep their declared defaults.

    context.security.policy = std::string(policy);
    context.documents = documents;
    context.permissions = default_permissions();
    context.window_icon = window_icon;
    context.build = BuildSettings{
        .frontend_dist = ZV_UI_DIST_DIR,
        .dev_url = std::string(dev_url),
        .use_dev_server = use_dev_server,
    };
    return context;
}

Context build_context() {
    return make_context(embedded_documents(), embedded_window_icon());
}

}  // namespace zv
