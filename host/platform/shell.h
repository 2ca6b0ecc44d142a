#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "context.h"
#include "documents/serve.h"

namespace zv {

// Answers one request of the content scheme; `address` is everything after the origin.
using SchemeHandler = std::function<Response(std::string_view address)>;

// A failure of the window shell: the display, the window or the event loop.
class ShellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the host needs from a desktop window shell with a system web view.
class Shell {
public:
    virtual ~Shell() = default;

    // Registers the content scheme, creates the one window of `context` with its web view
    // opening the start address, and runs the event loop on the calling thread until the
    // window is closed. Throws ShellError when any of that fails.
    virtual void run(const Context& context, SchemeHandler handler) = 0;
};

using ShellFactory = std::function<std::unique_ptr<Shell>()>;

// The shell of the platform being built; each backend defines it, CMake compiles one backend.
std::unique_ptr<Shell> make_platform_shell();

}  // namespace zv
