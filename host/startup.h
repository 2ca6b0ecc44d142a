#pragma once

#include <cstddef>
#include <functional>

#include "context.h"
#include "platform/shell.h"

namespace zv {

inline constexpr std::size_t context_stack_size = 8 * 1024 * 1024;
inline constexpr const char* context_thread_name = "build-context";

inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 101;

using ContextFactory = std::function<Context()>;

// Builds the context on its own thread with an 8 MiB stack while this thread waits, then runs
// the shell with it. Returns the process exit status: 0 after a normal end, 101 after a
// failure, which is reported on standard error.
int run(const ContextFactory& build = build_context, const ShellFactory& make_shell = make_platform_shell);

}  // namespace zv
