// zelvastack-serve against serve() itself: the same addresses must get the same status, headers and
// body bytes over HTTP as through the content scheme.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "context.h"
#include "documents/embedded.h"
#include "documents/serve.h"

namespace zv {
namespace {

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string read_all(int fd) {
    std::string out;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
}

// zelvastack-serve started with `port`, its standard output and error read through pipes.
class ServeProcess {
public:
    explicit ServeProcess(int port) {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]), close(out[1]), close(err[0]), close(err[1]);
            const std::string port_text = std::to_string(port);
            execl(ZV_SERVE_PATH, ZV_SERVE_PATH, "--port", port_text.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]), close(err[1]);
        out_ = Descriptor(out[0]);
        err_ = Descriptor(err[0]);
    }
    ~ServeProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            wait();
        }
    }
    ServeProcess(const ServeProcess&) = delete;
    ServeProcess& operator=(const ServeProcess&) = delete;

    // The first line of standard output, without its line end ("" when it ends before one).
    std::string first_line() {
        std::string line;
        char c;
        while (read(out_.get(), &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }
    std::string rest_of_output() { return read_all(out_.get()); }
    std::string errors() { return read_all(err_.get()); }
    int wait() {
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return status;
    }
    // The exit status, or nothing when the process still runs after `seconds`.
    std::optional<int> wait_for(int seconds) {
        for (int i = 0; i < seconds * 100; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return status;
            }
            usleep(10'000);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    Descriptor out_;
    Descriptor err_;
};

struct HttpAnswer {
    int status = 0;
    std::multimap<std::string, std::string> headers;  // names in lower case
    std::string body;
};

Descriptor connect_to(int port) {
    Descriptor socket_fd(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    return socket_fd;
}

// One GET with the target sent as it is, over a connection that closes after the answer.
HttpAnswer http_get(int port, const std::string& target) {
    const Descriptor connection = connect_to(port);
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n = send(connection.get(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) throw std::runtime_error("send failed");
        sent += static_cast<std::size_t>(n);
    }
    const std::string raw = read_all(connection.get());

    HttpAnswer answer;
    const std::size_t head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos) throw std::runtime_error("no complete head in: " + raw);
    std::size_t at = raw.find("\r\n");
    answer.status = std::stoi(raw.substr(raw.find(' ') + 1, 3));
    while (at < head_end) {
        const std::size_t next = raw.find("\r\n", at + 2);
        const std::string line = raw.substr(at + 2, next - at - 2);
        const std::size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        answer.headers.emplace(name, line.substr(line.find_first_not_of(' ', colon + 1)));
        at = next;
    }
    answer.body = raw.substr(head_end + 4);
    return answer;
}

class ServeOverHttp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new ServeProcess(0);
        const std::string url = server_->first_line();
        std::smatch match;
        ASSERT_TRUE(std::regex_match(url, match, std::regex(R"(http://127\.0\.0\.1:(\d+)/)"))) << url;
        port_ = std::stoi(match[1]);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    static inline ServeProcess* server_ = nullptr;
    static inline int port_ = 0;
};

std::string key_matching(const char* pattern) {
    for (const Document& document : embedded_documents().documents) {
        if (std::regex_match(std::string(document.key), std::regex(pattern))) return std::string(document.key);
    }
    return "/missing-" + std::string(pattern);
}

// Headers that belong to the HTTP transport, not to the answer.
bool is_transport_header(const std::string& name) {
    return name == "content-length" || name == "connection" || name == "keep-alive";
}

TEST_F(ServeOverHttp, AnswersEveryAddressAsTheContentSchemeDoes) {
    const Context context = build_context();
    const std::vector<std::string> targets{
        "/",
        "/index.html",
        "/pallets/3/edit",
        "/settings/",
        key_matching(R"(/assets/index-[A-Za-z0-9_-]+\.js)") + "?v=1",
        key_matching(R"(/assets/index-[A-Za-z0-9_-]+\.css)"),
        "/logo-z.jpg",
        "/assets/missing.css",
        "/%0a",
        "/%0d",
        "/%0d%0a",
        "/a%0ab.html",
        "/index.html%0a",
        "/logo-z.jpg%0d",
        "/%00",
        "/index.html%00",
        "/%ff%fe",
        "/%c0%af",
        "/..%2f..%2fetc%2fpasswd",
        "/../../etc/passwd",
        "//logo-z.jpg",
        "/?%ff#%00",
        "/logo-z.jpg#frag",
        "/%",
        "/" + std::string(8000, 'a'),
    };
    for (const std::string& target : targets) {
        SCOPED_TRACE(target.substr(0, 64));
        const Response expected = serve(context.documents, context.security.policy, target);
        const HttpAnswer answer = http_get(port_, target);

        EXPECT_EQ(answer.status, expected.status);
        EXPECT_TRUE(answer.body == expected.body) << "body of " << answer.body.size() << " bytes, expected "
                                                  << expected.body.size();
        std::multimap<std::string, std::string> wanted{{"content-type", expected.media_type}};
        for (const auto& [name, value] : expected.headers) {
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            wanted.emplace(lower, value);
        }
        std::multimap<std::string, std::string> got;
        for (const auto& [name, value] : answer.headers) {
            if (!is_transport_header(name)) got.emplace(name, value);
        }
        EXPECT_EQ(got, wanted);
    }
}

TEST(ServeStartup, APortInUseGivesAMessageANonZeroExitAndNoUrl) {
    ServeProcess first(0);
    const std::string url = first.first_line();
    const std::string port = url.substr(url.rfind(':') + 1, url.size() - url.rfind(':') - 2);
    ASSERT_FALSE(port.empty()) << url;

    ServeProcess second(std::stoi(port));
    const std::optional<int> status = second.wait_for(10);
    ASSERT_TRUE(status.has_value()) << "a second server runs on the same port";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << *status;
    EXPECT_EQ(second.rest_of_output(), "");
    EXPECT_EQ(second.errors(), "zelvastack-serve: cannot listen on 127.0.0.1:" + port + "\n");
}

}  // namespace
}  // namespace zv
