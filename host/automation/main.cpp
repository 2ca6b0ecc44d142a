#include <string_view>

#include "automation/automation_shell.h"
#include "startup.h"

// The test-only executable: a WebDriver session may drive it only when the driver starts it with
// exactly "--automation"; any other arguments run it as the shipped app.
int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--automation") {
        return zv::run(zv::build_context, zv::make_automation_shell);
    }
    return zv::run();
}
