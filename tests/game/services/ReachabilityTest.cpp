// The internet check asks its address with an HTTP HEAD and reports once, on
// the main thread. It runs here against a small server on the loopback address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "game/AdsRig.h"

using namespace zv;
using namespace zv::test;

namespace {
// Answers every request on 127.0.0.1 with `statusLine`, or closes without a word.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::string statusLine) : status_(std::move(statusLine)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string firstRequestLine() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requestLine_;
  }

 private:
  void Serve() {
    while (!stop_) {
      const int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buf[2048];
      const ssize_t n = ::recv(client, buf, sizeof buf - 1, 0);
      if (n > 0) {
        const std::string req(buf, static_cast<size_t>(n));
        std::lock_guard<std::mutex> lock(mutex_);
        if (requestLine_.empty()) requestLine_ = req.substr(0, req.find("\r\n"));
      }
      if (!status_.empty()) {
        const std::string reply = status_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      ::close(client);
    }
  }
  std::string status_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string requestLine_;  // guarded by mutex_
  std::thread thread_;
};

// Runs frames until the check reported (it waits on a real network call, so
// this is bounded by wall time rather than frames).
std::optional<bool> Check(AdsRig& rig, const std::string& url, int* reports) {
  rig.ads->reachabilityUrl = url;
  std::optional<bool> result;
  std::thread::id thread;
  rig.ads->CheckInternetConnection([&](bool ok) {
    result = ok;
    thread = std::this_thread::get_id();
    ++*reports;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!result && std::chrono::steady_clock::now() < deadline) {
    rig.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  rig.Frames(5);
  EXPECT_EQ(thread, std::this_thread::get_id()) << "reported on the main thread";
  return result;
}
}  // namespace

TEST(Reachability, TrueOnlyForAnHttp200AnswerToAHead) {
  struct Case {
    const char* status;  // empty: the server hangs up without answering
    bool reachable;
  };
  for (const Case c : {Case{"HTTP/1.1 200 OK", true}, Case{"HTTP/1.1 404 Not Found", false},
                       Case{"HTTP/1.1 503 Service Unavailable", false}, Case{"", false}}) {
    AdsRig rig;
    LoopbackServer server(c.status);
    int reports = 0;
    const std::optional<bool> result = Check(rig, server.url(), &reports);
    ASSERT_TRUE(result.has_value()) << c.status;
    EXPECT_EQ(*result, c.reachable) << c.status;
    EXPECT_EQ(reports, 1) << c.status;
    EXPECT_EQ(server.firstRequestLine(), "HEAD / HTTP/1.1") << c.status;
  }
}

TEST(Reachability, NobodyListeningIsUnreachable) {
  AdsRig rig;
  std::string url;
  {
    LoopbackServer closed("");  // take a free port, then give it back
    url = closed.url();
  }
  int reports = 0;
  const std::optional<bool> result = Check(rig, url, &reports);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
}

TEST(Reachability, OnlyWebAddressesAreAsked) {
  AdsRig rig;
  int reports = 0;
  const std::optional<bool> result = Check(rig, "file:///etc/hostname", &reports);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
}
