#pragma once
// A tiny HTTP server on 127.0.0.1 for the network tests: canned answers by path,
// one connection at a time, on its own thread. Unknown paths answer 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Brindlo::Testing {

struct CannedAnswer {
    std::string head = "HTTP/1.1 200 OK";  // status line and headers, "\r\n" between them
    std::string body;
    bool withLength = true;  // a Content-Length header for the body
    bool hold = false;       // never answers (until the server stops)
};

class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Running() const { return port_ != 0 && !stopping_; }
    void Answer(const std::string& path, CannedAnswer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // Waits (at most 10 s) until a held answer is being held; true when one is.
    bool AwaitHolding() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return holding_; });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }

private:
    void Serve() {
        while (!stopping_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            Handle(connection);
            ::close(connection);
        }
    }

    void Handle(int connection) {
        std::string request = ReadRequest(connection);
        auto start = request.find(' ');
        auto end = request.find(' ', start + 1);
        std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
        CannedAnswer answer{"HTTP/1.1 404 Not Found", "missing"};
        {
            std::unique_lock lock(mutex_);
            if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
            if (answer.hold) {
                holding_ = true;
                changed_.notify_all();
                changed_.wait(lock, [this] { return stopping_.load(); });
                return;
            }
        }
        std::string reply = answer.head + "\r\n";
        if (answer.withLength) reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n" + answer.body;
        for (std::size_t sent = 0; sent < reply.size();) {
            ssize_t n = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
    }

    std::string ReadRequest(int connection) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
            pollfd ready{connection, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, CannedAnswer> answers_;
    std::atomic<bool> stopping_{false};
    bool holding_ = false;
};

}  // namespace Brindlo::Testing
