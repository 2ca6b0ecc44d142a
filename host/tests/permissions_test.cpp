#include "permissions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace zv {
namespace {

TEST(Permissions, GrantsTheNineCoreGroupsToTheMainWindow) {
    const PermissionTable table = default_permissions();
    const std::map<std::string_view, std::size_t> expected{
        {"core:app", 7},  {"core:event", 4}, {"core:image", 5},   {"core:menu", 22},  {"core:path", 8},
        {"core:resources", 1}, {"core:tray", 11}, {"core:webview", 4}, {"core:window", 26},
    };
    std::map<std::string_view, std::size_t> counts;
    for (const CommandGroup& group : table.groups) counts[group.name] = group.commands.size();
    EXPECT_EQ(counts, expected);

    std::set<std::string_view> granted;
    for (const Permission& permission : table.permissions) {
        EXPECT_EQ(permission.window, "main") << permission.command;
        granted.insert(permission.command);
    }
    EXPECT_EQ(granted.size(), table.permissions.size()) << "a command is listed twice";
    for (const CommandGroup& group : table.groups) {
        for (std::string_view command : group.commands) {
            EXPECT_TRUE(command.starts_with(std::string(group.name) + "|")) << command;
        }
    }
}

TEST(Permissions, AcceptsATableCommandOnlyFromMain) {
    const PermissionTable table = default_permissions();
    struct Case {
        std::string_view command;
        std::string_view window;
        bool allowed;
    };
    const std::vector<Case> cases{
        {"core:window|title", "main", true},
        {"core:resources|close", "main", true},
        {"core:menu|set_icon", "main", true},
        {"core:window|title", "other", false},
        {"core:window|title", "", false},
        {"core:window|title", "Main", false},
        {"core:window|set_title", "main", false},
        {"core:fs|read_file", "main", false},
        {"core:window|Title", "main", false},
        {"core:window", "main", false},
        {"", "main", false},
        {"core:window|title ", "main", false},
    };
    for (const Case& c : cases) EXPECT_EQ(permits(table, c.command, c.window), c.allowed) << c.command << " @ " << c.window;
}

}  // namespace
}  // namespace zv
