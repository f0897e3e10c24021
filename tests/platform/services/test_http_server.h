/*
 * Runs an accept loop on a background thread while the test talks to it through the public
 * methods. The constructor binds, reads back the port and starts the thread; Serve accepts a
 * connection, and Handle reads the request, copies the matching route and writes the answer.
 * Routes, hit counts and the gate flags are shared by both threads under mutex_. For a gated route
 * the test waits in WaitForGatedRequest, does its work, then calls Release.
 */
#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for the loader's tests: fixed routes, a hit count per path,
// and an optional gate that holds a response until the test releases it. One connection at a
// time, "Connection: close" on every answer. It stops when destroyed.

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
#include <thread>

namespace platform::services::testing {

class TestHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    std::string content_type = "application/octet-stream";
    std::string location;  // for redirects
    bool gated = false;    // hold the answer until Release()
  };

  static Route Answer(int status, std::string body, std::string content_type,
                      std::string location = "", bool gated = false) {
    return Route{status, std::move(body), std::move(content_type), std::move(location), gated};
  }

  TestHttpServer() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below, so tests
    // running side by side don't collide.
    addr.sin_port = 0;
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_fd_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last: Serve reads listen_fd_ at once, and by now the members declared after thread_
    // are constructed too.
    thread_ = std::thread([this] { Serve(); });
  }

  ~TestHttpServer() {
    stop_ = true;
    // Wakes a handler held at the gate; otherwise join could block until its ten-second wait ran
    // out.
    Release();
    thread_.join();
    ::close(listen_fd_);
  }

  void SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }

  // Waits (bounded) until a gated request has arrived.
  bool WaitForGatedRequest(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    // waiting_at_gate_ is never cleared, so once a gated request has come, later calls return true
    // at once.
    return cv_.wait_for(lock, timeout, [&] { return waiting_at_gate_; });
  }

  void Release() {
    std::lock_guard lock(mutex_);
    // Stays set: gated routes requested after the first Release answer without a hold.
    released_ = true;
    cv_.notify_all();
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      Handle(fd);
      ::close(fd);
    }
  }

  void Handle(int fd) {
    std::string request;
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd p{fd, POLLIN, 0};
      if (std::chrono::steady_clock::now() > deadline || stop_) return;
      if (::poll(&p, 1, 50) <= 0) continue;
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    const size_t sp1 = request.find(' ');
    const size_t sp2 = request.find(' ', sp1 + 1);
    // For "GET /a.png HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from
    // position 4: "/a.png".
    const std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);
    Route route;
    bool found;
    {
      std::unique_lock lock(mutex_);
      // Counted before the lookup and the gate, so a 404 and a request still held count as hits.
      ++hits_[path];
      auto it = routes_.find(path);
      found = it != routes_.end();
      if (found) route = it->second;
      if (found && route.gated) {
        waiting_at_gate_ = true;
        cv_.notify_all();
        // The wait gives up mutex_, which Release needs; after ten seconds the answer goes out
        // anyway.
        cv_.wait_for(lock, std::chrono::seconds(10), [&] { return released_; });
      }
    }
    if (!found) route = Route{404, "not found", "text/plain", "", false};
    std::string answer =
        "HTTP/1.1 " + std::to_string(route.status) + " X\r\nContent-Type: " + route.content_type +
        "\r\nContent-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n";
    if (!route.location.empty()) answer += "Location: " + route.location + "\r\n";
    answer += "\r\n" + route.body;
    for (size_t off = 0; off < answer.size();) {
      // MSG_NOSIGNAL turns a client that hung up, such as a cancelled download, into an error
      // return rather than a SIGPIPE that would end the test program.
      ssize_t n = ::send(fd, answer.data() + off, answer.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return;
      off += static_cast<size_t>(n);
    }
  }

  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
  bool waiting_at_gate_ = false;
  bool released_ = false;
};

}  // namespace platform::services::testing
