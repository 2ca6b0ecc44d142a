/*
 * Exercises run() from start to exit status: it takes a function that builds the context and a
 * factory that makes the shell, and these tests swap either one to observe a step or make it fail.
 * Successful starts run inside the test process and leave their findings in locals captured by
 * reference. Most failing starts run as death tests, where std::exit turns the value run() returns
 * into the child's status, so status and standard error are checked together. The last test
 * launches the built executable instead.
 */
#include "startup.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zv {
namespace {

using testing::ExitedWithCode;

// A shell that records what it was given instead of opening a window.
class RecordingShell final : public Shell {
public:
    // Belongs to the test rather than the shell, because run() takes ownership of the shell and
    // the results are read after it returns.
    struct Seen {
        std::string title;
        Response first_page{};
    };

    explicit RecordingShell(Seen& seen) : seen_(seen) {}

    void run(const Context& context, SchemeHandler handler) override {
        seen_.title = context.window.title;
        seen_.first_page = handler("/");
    }

private:
    Seen& seen_;
};

class FailingShell final : public Shell {
public:
    void run(const Context&, SchemeHandler) override { throw ShellError("cannot open display :99"); }
};

// Ends the process with a status no start-up path uses, to show that a step was reached.
constexpr int reached = 7;

// If start-up gets as far as the factory, the process ends with 7, so a death test expecting 101
// fails. The return type is spelled out because the lambda has no return statement to deduce it
// from.
ShellFactory shell_that_must_not_open() {
    return []() -> std::unique_ptr<Shell> { std::_Exit(reached); };
}

TEST(Startup, BuildsTheContextOnANamedThreadWithAnEightMiBStack) {
    const pthread_t main_thread = pthread_self();
    std::size_t stack_size = 0;
    std::string thread_name;
    // Starts as true so that the test also fails if the builder is never called.
    bool on_main_thread = true;

    RecordingShell::Seen seen;
    const int status = run(
        [&] {
            // These calls describe the calling thread, so they have to sit inside the builder. The
            // attributes filled in by pthread_getattr_np must be destroyed afterwards.
            pthread_attr_t attributes;
            EXPECT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
            pthread_attr_getstacksize(&attributes, &stack_size);
            pthread_attr_destroy(&attributes);
            // Linux limits a thread name to 16 bytes with its terminator; "build-context" takes
            // 14.
            char name[16] = {};
            pthread_getname_np(pthread_self(), name, sizeof name);
            thread_name = name;
            on_main_thread = pthread_equal(pthread_self(), main_thread) != 0;
            return build_context();
        },
        [&] { return std::make_unique<RecordingShell>(seen); });

    EXPECT_EQ(status, 0);
    // 8 MiB is 8 * 1024 * 1024 = 8,388,608 bytes.
    EXPECT_EQ(stack_size, 8'388'608u);
    EXPECT_EQ(thread_name, "build-context");
    EXPECT_FALSE(on_main_thread);
    EXPECT_EQ(seen.title, "ZelvaStack | Orvanta");
}

TEST(Startup, TheShellAnswersTheSchemeWithTheContextsDocumentsAndPolicy) {
    RecordingShell::Seen seen;
    const Context expected = build_context();
    ASSERT_EQ(run(build_context, [&] { return std::make_unique<RecordingShell>(seen); }), 0);

    EXPECT_EQ(seen.first_page.status, 200);
    EXPECT_EQ(seen.first_page.media_type, "text/html");
    EXPECT_NE(seen.first_page.body.find("<div id=\"root\"></div>"), std::string::npos);
    std::string policy;
    for (const auto& [name, value] : seen.first_page.headers) {
        if (name == "Content-Security-Policy") policy = value;
    }
    // Only the start is compared, so the served header may carry more after the context's policy.
    EXPECT_TRUE(policy.starts_with(expected.security.policy)) << policy;
}

struct ContextFailure {
    const char* name;
    void (*fail)();
    const char* report;  // the whole of standard error
};

// Each report is a regular expression anchored at both ends, so extra output fails the test. The
// second case shows a line break in the reason becoming a space: "first\nsecond" is reported as
// "first second".
const ContextFailure context_failures[] = {
    {"exception", [] { throw std::runtime_error("table missing"); },
     "^zelvastack: the generated application context failed during its creation: table missing\n$"},
    {"reason_over_two_lines", [] { throw std::runtime_error("first\nsecond"); },
     "^zelvastack: the generated application context failed during its creation: first second\n$"},
    {"not_an_exception", [] { throw 42; },
     "^zelvastack: the generated application context failed during its creation: unknown error\n$"},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ContextFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class ContextBuildFailure : public testing::TestWithParam<ContextFailure> {};

TEST_P(ContextBuildFailure, ReportsOneLineAndExits101WithoutOpeningAWindow) {
    const ContextFailure& failure = GetParam();
    EXPECT_EXIT(std::exit(run(
                    [&]() -> Context {
                        failure.fail();
                        // Not reached, as each case throws first; it gives the lambda a value to
                        // return.
                        return build_context();
                    },
                    shell_that_must_not_open())),
                ExitedWithCode(101), failure.report);
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Startup, ContextBuildFailure, testing::ValuesIn(context_failures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, AFailingShellReportsThatRunningFailedAndExits101) {
    EXPECT_EXIT(std::exit(run(build_context, [] { return std::make_unique<FailingShell>(); })), ExitedWithCode(101),
                "^zelvastack: running the application failed: cannot open display :99\n$");
}

TEST(Startup, AFactoryWithoutAShellReportsItAndExits101) {
    EXPECT_EXIT(std::exit(run(build_context, []() -> std::unique_ptr<Shell> { return nullptr; })),
                ExitedWithCode(101),
                "^zelvastack: running the application failed: no window shell for this platform\n$");
}

// The first field of statm is the total mapped size in pages, so 1,000 pages of 4,096 bytes give
// 4,096,000.
std::size_t mapped_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Leaves too little address space for an 8 MiB stack, then starts up.
[[noreturn]] void run_without_room_for_the_stack() {
    // Allows 2 MiB beyond what is already mapped, less than the 8 MiB stack needs. The limit stays
    // in the death test's child. If the thread did start, its builder would exit with 7 instead of
    // 101.
    const rlimit limit{mapped_bytes() + (2u << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    std::exit(run([]() -> Context { std::_Exit(reached); }, shell_that_must_not_open()));
}

TEST(Startup, AThreadThatCannotBeCreatedExits101WithTheSystemsReason) {
    // A fresh process: a forked one could reuse the stack that glibc cached from an earlier test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run_without_room_for_the_stack(), ExitedWithCode(101),
                "^zelvastack: unable to create thread with 8MiB stack: Resource temporarily unavailable\n$");
}

// The real executable, started without a display: the shell fails after the context is built.
TEST(Startup, TheExecutableWithoutADisplayExits101) {
    // Standard error is merged into standard output because popen reads only the latter; the
    // quotes keep a path with spaces in one piece.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + ZV_APP_PATH + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    const int status = pclose(pipe);

    // pclose returns a wait status, and WEXITSTATUS has a meaning only after a normal exit, hence
    // this check first.
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 101) << output;
    EXPECT_NE(output.find("zelvastack: running the application failed: cannot open display"), std::string::npos)
        << output;
}

}  // namespace
}  // namespace zv
