#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zv {

struct CommandGroup {
    std::string_view name;
    std::span<const std::string_view> commands;
};

struct Permission {
    std::string_view command;  // "group|command"
    std::string_view window;   // the window label the command is bound to
};

// The host commands the interface may call, resolved at build time.
struct PermissionTable {
    std::span<const CommandGroup> groups;
    std::span<const Permission> permissions;
};

// The default command sets of the nine core groups, each bound to window "main".
PermissionTable default_permissions();

// A command not in the table is refused for every window.
[[nodiscard]] bool permits(const PermissionTable& table, std::string_view command, std::string_view window_label);

}  // namespace zv
