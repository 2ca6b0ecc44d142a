#pragma once

#include <memory>

#include "platform/shell.h"

namespace zv {

// A shell whose one web view a WebDriver session may drive. Only the test-only executable
// zelvastack-automation has it, and makes it only when started with exactly "--automation".
std::unique_ptr<Shell> make_automation_shell();

}  // namespace zv
