// A small HTTP server on the loopback interface, inside the test: it answers each path with the
// reply the test registered, one connection at a time, and can hold a reply back until the test
// lets it go. It stops (and lets any held reply go) when destroyed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace gh::testing {

struct HttpReply {
  int status = 200;
  std::string headers;  // extra header lines, each ending in \r\n
  std::string body;
  bool held = false;  // sent only once Release() is called (or the server stops)
};

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // any free port
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    Release();
    thread_.join();
    ::close(listener_);
  }

  void Route(const std::string& path, HttpReply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    cv_.notify_all();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;  // wakes often enough to see stop_
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
      ::close(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buf[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd p{client, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return;
      const ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) return;
      request.append(buf, size_t(n));
    }
    ++requests_;
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    HttpReply reply{404, "", "no such page"};
    {
      std::unique_lock lock(mutex_);
      if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
      if (reply.held) cv_.wait(lock, [this] { return released_ || stop_.load(); });
    }
    const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n" +
                            "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                            "Connection: close\r\n" + reply.headers + "\r\n" + reply.body;
    ::send(client, out.data(), out.size(), MSG_NOSIGNAL);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable cv_;
  bool released_ = false;
  std::map<std::string, HttpReply> routes_;
  std::thread thread_;
};

}  // namespace gh::testing
