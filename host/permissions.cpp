/*
 * Defines which commands the main window may call, as a list of allowed pairs of command and
 * window. The commands are written by group, and a compile-time step flattens the groups into one
 * permission per command. default_permissions hands out both forms, and permits answers a call by
 * searching the flat one. A command has an effect only if its array is listed in groups.
 */
#include "permissions.h"

#include <array>

namespace zv {

namespace {

// Must equal the label that context.cpp gives the window, also "main", because permits compares
// labels exactly.
constexpr std::string_view main_window = "main";

// The sizes in these arrays are written out, so change them along with the entries: one entry too
// many does not compile, while one too few leaves an empty name at the end that still counts as a
// command.
constexpr std::array<std::string_view, 7> app_commands{
    "core:app|name", "core:app|version", "core:app|identifier", "core:app|package_kind",
    "core:app|host_version", "core:app|register_listener", "core:app|remove_listener"};

constexpr std::array<std::string_view, 4> event_commands{
    "core:event|emit", "core:event|emit_to", "core:event|listen", "core:event|unlisten"};

constexpr std::array<std::string_view, 5> image_commands{
    "core:image|new", "core:image|from_bytes", "core:image|from_path", "core:image|rgba", "core:image|size"};

constexpr std::array<std::string_view, 22> menu_commands{
    "core:menu|new", "core:menu|append", "core:menu|prepend", "core:menu|insert",
    "core:menu|remove", "core:menu|remove_at", "core:menu|items", "core:menu|get",
    "core:menu|popup", "core:menu|create_default", "core:menu|set_as_app_menu", "core:menu|set_as_window_menu",
    "core:menu|set_as_windows_menu", "core:menu|set_as_help_menu", "core:menu|text", "core:menu|set_text",
    "core:menu|is_enabled", "core:menu|set_enabled", "core:menu|set_accelerator", "core:menu|is_checked",
    "core:menu|set_checked", "core:menu|set_icon"};

constexpr std::array<std::string_view, 8> path_commands{
    "core:path|resolve_directory", "core:path|resolve", "core:path|normalize", "core:path|join",
    "core:path|dirname", "core:path|extname", "core:path|basename", "core:path|is_absolute"};

// An array even for a single command, so that it fits into groups like the others.
constexpr std::array<std::string_view, 1> resource_commands{"core:resources|close"};

constexpr std::array<std::string_view, 11> tray_commands{
    "core:tray|new", "core:tray|get_by_id", "core:tray|remove_by_id", "core:tray|set_icon",
    "core:tray|set_menu", "core:tray|set_tooltip", "core:tray|set_title", "core:tray|set_visible",
    "core:tray|set_temp_dir_path", "core:tray|set_icon_as_template", "core:tray|set_show_menu_on_left_click"};

constexpr std::array<std::string_view, 4> webview_commands{
    "core:webview|get_all_webviews", "core:webview|webview_position", "core:webview|webview_size",
    "core:webview|toggle_devtools"};

constexpr std::array<std::string_view, 26> window_commands{
    "core:window|get_all_windows", "core:window|available_monitors", "core:window|current_monitor",
    "core:window|primary_monitor", "core:window|monitor_from_point", "core:window|cursor_position",
    "core:window|scale_factor", "core:window|inner_position", "core:window|outer_position",
    "core:window|inner_size", "core:window|outer_size", "core:window|title",
    "core:window|theme", "core:window|is_fullscreen", "core:window|is_minimized",
    "core:window|is_maximized", "core:window|is_focused", "core:window|is_decorated",
    "core:window|is_resizable", "core:window|is_maximizable", "core:window|is_minimizable",
    "core:window|is_closable", "core:window|is_visible", "core:window|is_enabled",
    "core:window|is_always_on_top", "core:window|toggle_maximize"};

// The order here is also the order of the flattened permissions.
constexpr std::array<CommandGroup, 9> groups{{
    {"core:app", app_commands},
    {"core:event", event_commands},
    {"core:image", image_commands},
    {"core:menu", menu_commands},
    {"core:path", path_commands},
    {"core:resources", resource_commands},
    {"core:tray", tray_commands},
    {"core:webview", webview_commands},
    {"core:window", window_commands},
}};

// Sums the group sizes, 7 + 4 + 5 + 22 + 8 + 1 + 11 + 4 + 26 = 88. It is constexpr because the
// result is the length of the array below.
constexpr std::size_t command_count() {
    std::size_t n = 0;
    for (const CommandGroup& group : groups) n += group.commands.size();
    return n;
}

// Resolved once at build time: every command of every group, bound to the main window.
constexpr auto permissions = [] {
    std::array<Permission, command_count()> out{};
    std::size_t i = 0;
    for (const CommandGroup& group : groups) {
        // Walks the same groups that command_count() summed, so i ends exactly at the array's
        // size: no write goes past it and no slot stays empty.
        for (std::string_view command : group.commands) out[i++] = {command, main_window};
    }
    return out;
}();

// Adding or removing a command stops the build until this number is changed too, so the set cannot
// grow or shrink unnoticed.
static_assert(permissions.size() == 88);

}  // namespace

// Both arrays have static storage, so views of them stay valid until the program ends.
PermissionTable default_permissions() {
    return {groups, permissions};
}

// Anything not listed is refused, and both texts must match in full. "core:app|name" from "main"
// is permitted; the same command from another label is not, nor is the bare group name "core:app".
// An empty table permits nothing.
bool permits(const PermissionTable& table, std::string_view command, std::string_view window_label) {
    for (const Permission& permission : table.permissions) {
        if (permission.command == command && permission.window == window_label) return true;
    }
    return false;
}

}  // namespace zv
