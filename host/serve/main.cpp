// zelvastack-serve --port N: answers every GET on 127.0.0.1 through the content scheme's serve(),
// so browsers see exactly the bytes and headers the window gets.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "context.h"
#include "documents/serve.h"
#include "serve/arguments.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<int> port = zv::parse_serve_port(arguments);
    if (!port) {
        std::cerr << zv::serve_usage;
        return 2;
    }

    // Signals are taken by sigwait below; block them before any server thread exists. A shell
    // starts background jobs with SIGINT ignored, which would hide it from sigwait.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGPIPE, SIG_IGN);
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    const zv::Context context = zv::build_context();

    httplib::Server server;
    // httplib's default adds SO_REUSEPORT, which lets a second server take a port already in use.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Every target, line feeds and carriage returns included ("." matches neither).
    server.Get("[\\s\\S]*", [&context](const httplib::Request& request, httplib::Response& response) {
        zv::Response answer = zv::serve(context.documents, context.security.policy, request.target);
        response.status = answer.status;
        for (auto& [name, value] : answer.headers) response.set_header(name, value);
        // A sized content provider keeps httplib from re-encoding the body for the transport,
        // so the bytes on the wire are the ones the window gets.
        auto body = std::make_shared<std::string>(std::move(answer.body));
        response.set_content_provider(
            body->size(), answer.media_type,
            [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(body->data() + offset, length);
            });
    });

    const char* host = "127.0.0.1";
    const int bound = *port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, *port) ? *port : -1);
    if (bound <= 0) {
        std::cerr << "zelvastack-serve: cannot listen on " << host << ":" << *port << "\n";
        return 1;
    }
    // The URL goes out only once the server accepts connections. The listener ending on its own
    // is a failure; it wakes the sigwait below so that the process reports it and ends.
    std::atomic<bool> stopping = false;
    std::atomic<bool> listener_ended = false;
    std::thread listener([&] {
        server.listen_after_bind();
        listener_ended = true;
        if (!stopping) kill(getpid(), SIGTERM);
    });
    while (!server.is_running() && !listener_ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!listener_ended) std::cout << "http://" << host << ":" << bound << "/" << std::endl;

    int signal_number = 0;
    sigwait(&stop_signals, &signal_number);
    const bool failed = listener_ended;
    stopping = true;
    server.stop();
    listener.join();
    if (failed) {
        std::cerr << "zelvastack-serve: stopped accepting connections on " << host << ":" << bound << "\n";
        return 1;
    }
    return 0;
}
