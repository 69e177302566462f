/*
 * Serves fixed replies over a loopback socket from a background thread, so download tests need no
 * outside network. The constructor already binds and listens, so url() is valid before start().
 * Add routes before start(), because the thread reads the map without a lock. The destructor
 * raises a stop flag that the waiting loops check, then joins the thread.
 */
#pragma once
// For the tests of downloads.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace testing_support {

// A tiny HTTP server on 127.0.0.1 for one test: each path answers with a fixed response. It
// serves one connection at a time and stops with the test; nothing ever leaves the machine.
class LocalHttpServer {
public:
    struct Reply {
        std::string head;  // status line and headers, without the blank line
        std::string body;
        bool hang = false;  // accept, read the request, never answer
    };

    LocalHttpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at 0, so the system picks a free one; getsockname then reads it back
        // for url().
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 8);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LocalHttpServer() {
        stop_ = true;
        // The thread still polls the listener, so it must end before the socket is closed. It is
        // not joinable if start() was never called.
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }

    void route(const std::string& path, Reply reply) { routes_[path] = std::move(reply); }
    // A plain 200 answer with its length declared.
    void serve(const std::string& path, const std::string& body) {
        route(path, {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()), body});
    }
    // Call once: assigning over a running std::thread ends the program.
    void start() {
        thread_ = std::thread([this] { acceptLoop(); });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // Waits at most 20 ms, so a stop request is noticed soon even with no client.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // Runs on the accepting thread, so a hanging reply holds up later clients until the
            // server stops.
            answer(client);
            close(client);
        }
    }
    void answer(int client) {
        const auto path = readRequestPath(client);
        ++requests_;
        const auto it = routes_.find(path);
        const Reply reply = it != routes_.end()
                                ? it->second
                                : Reply{"HTTP/1.1 404 Not Found\r\nContent-Length: 0", ""};
        if (reply.hang) {
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        // Closing the connection marks the end of a body whose head declares no length.
        const auto text = reply.head + "\r\nConnection: close\r\n\r\n" + reply.body;
        for (std::size_t sent = 0; sent < text.size();) {
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error return instead of a signal that would kill the test.
            const auto n = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client gave up (a size cap, say)
            sent += static_cast<std::size_t>(n);
        }
    }
    std::string readRequestPath(int client) {
        std::string request;
        char buffer[1024];
        // Up to 200 waits of 10 ms, so a silent client is dropped after about 2 s.
        for (int i = 0; i < 200 && request.find("\r\n\r\n") == std::string::npos; ++i) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const auto n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // In "GET /music.ogg HTTP/1.1" the first space is at 3 and the next at 14, so 10
        // characters from 4 are the path. With no request at all, npos + 1 wraps to 0 and the path
        // is empty.
        const auto start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    int listener_ = -1;
    int port_ = 0;
    std::map<std::string, Reply> routes_;
    // Atomic because the test thread and the server thread both use it, as with requests_.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace testing_support
