#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/document_table.h"
#include "permissions.h"

namespace zv {

inline constexpr std::string_view content_scheme = "zelvastack";
inline constexpr std::string_view content_origin = "zelvastack://localhost";

struct SemanticVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned patch = 0;
};

struct Identity {
    std::string product_name;
    std::string version_text;
    SemanticVersion version;
    std::string program_name;
    std::string authors;
    std::string description;
    std::string identifier;  // reverse-domain, three labels
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct WindowConfig {
    std::string label;
    std::string title;
    WindowSize inner_size;
    WindowSize min_inner_size;
    std::optional<WindowSize> max_inner_size;
    bool create_at_startup = true;
    bool centered = true;

    bool resizable = true;
    bool maximizable = true;
    bool minimizable = true;
    bool closable = true;
    bool visible = true;
    bool focus = true;
    bool focusable = true;
    bool decorations = true;
    bool shadow = true;
    bool drag_and_drop = true;
    bool link_previews = true;

    bool fullscreen = false;
    bool maximized = false;
    bool transparent = false;
    bool always_on_top = false;
    bool always_on_bottom = false;
    bool visible_on_all_workspaces = false;
    bool content_protected = false;
    bool skip_taskbar = false;
    bool title_hidden = false;
    bool accept_first_mouse = false;
    bool zoom_hotkeys = false;
    bool javascript_disabled = false;
    bool incognito = false;
    bool browser_extensions = false;
    bool use_https_scheme = false;
    bool disable_input_accessory_view = false;
};

struct SecurityConfig {
    // Five directives joined by "; "; serve() appends the table's global hash sources to
    // script-src, so adapters pass this text as it is.
    std::string policy;
    bool policy_modification_disabled = false;
    bool freeze_prototype = false;
    bool isolation_frame = false;
    bool global_host_object = false;
    bool asset_protocol = false;
};

struct BuildSettings {
    std::string frontend_dist;
    std::string dev_url;
    bool use_dev_server = false;
};

struct Context {
    Identity identity;
    WindowConfig window;
    SecurityConfig security;
    DocumentTable documents;  // two spans over storage that outlives the context
    PermissionTable permissions;
    std::span<const std::uint8_t> window_icon;
    BuildSettings build;

    // The entry document at the root of the content origin, or the dev server in a development build.
    std::string start_address() const;
};

Context make_context(DocumentTable documents, std::span<const std::uint8_t> window_icon);

// make_context over the embedded documents and window icon.
Context build_context();

}  // namespace zv
