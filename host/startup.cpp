/*
 * Runs the program in two stages: a separate thread builds the context, then the calling thread
 * runs the window shell with it. The stages meet in one Handover on run's stack, which the builder
 * fills and the caller reads only after the join, so no lock is needed. Exceptions from either
 * stage end as one reported line and a failure status.
 */
#include "startup.h"

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "documents/serve.h"

namespace zv {

namespace {

// Reports go to standard error as single lines, so a reason that spans lines is folded.
void report(std::string_view message, std::string_view reason) {
    std::string line = "zelvastack: ";
    line += message;
    if (!reason.empty()) {
        line += ": ";
        for (char c : reason) line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    line += '\n';
    std::cerr << line << std::flush;
}

// An empty `context` is what marks a failed build, so an exception with an empty message still
// counts as one. `build` refers to run's parameter, which outlives the joined thread.
struct Handover {
    const ContextFactory& build;
    std::optional<Context> context;
    std::string failure;
};

void* build_on_context_thread(void* argument) {
    auto& handover = *static_cast<Handover*>(argument);
    // Linux takes thread names of at most 15 characters; a longer one would leave the name
    // unchanged.
    pthread_setname_np(pthread_self(), context_thread_name);
    // Nothing may escape a thread's start routine.
    try {
        handover.context.emplace(handover.build());
    } catch (const std::exception& error) {
        handover.failure = error.what();
    } catch (...) {
        handover.failure = "unknown error";
    }
    return nullptr;
}

// Destroys the attributes only if their initialization succeeded. Copying is deleted because two
// owners would destroy the same attributes twice.
class ThreadAttributes {
public:
    ThreadAttributes() : status_(pthread_attr_init(&attributes_)) {}
    ~ThreadAttributes() {
        if (status_ == 0) pthread_attr_destroy(&attributes_);
    }
    ThreadAttributes(const ThreadAttributes&) = delete;
    ThreadAttributes& operator=(const ThreadAttributes&) = delete;

    int status() const { return status_; }
    pthread_attr_t* get() { return &attributes_; }

private:
    pthread_attr_t attributes_{};
    int status_;
};

}  // namespace

int run(const ContextFactory& build, const ShellFactory& make_shell) {
    Handover handover{build, std::nullopt, {}};
    {
        ThreadAttributes attributes;
        // Each step runs only if the one before succeeded, so the first error is the one reported.
        // These calls return the error number instead of setting errno, hence strerror(status).
        int status = attributes.status();
        if (status == 0) status = pthread_attr_setstacksize(attributes.get(), context_stack_size);
        pthread_t thread{};
        if (status == 0) status = pthread_create(&thread, attributes.get(), build_on_context_thread, &handover);
        if (status != 0) {
            report("unable to create thread with 8MiB stack", std::strerror(status));
            return exit_failure;
        }
        status = pthread_join(thread, nullptr);
        if (status != 0) {
            // The thread may still be writing the handover on this stack: end here, unwind nothing.
            report("unable to wait for the context thread", std::strerror(status));
            std::_Exit(exit_failure);
        }
    }

    if (!handover.context) {
        report("the generated application context failed during its creation", handover.failure);
        return exit_failure;
    }

    // The handler below keeps a reference to this context, which stays valid because `handover`
    // outlives the shell.
    const Context& context = *handover.context;
    try {
        std::unique_ptr<Shell> shell = make_shell();
        if (!shell) {
            report("running the application failed", "no window shell for this platform");
            return exit_failure;
        }
        shell->run(context, [&context](std::string_view address) {
            return serve(context.documents, context.security.policy, address);
        });
    } catch (const std::exception& error) {
        report("running the application failed", error.what());
        return exit_failure;
    } catch (...) {
        report("running the application failed", "unknown error");
        return exit_failure;
    }
    return exit_success;
}

}  // namespace zv
