#include "support/loopback_server.h"

#include <chrono>
#include <stdexcept>

namespace vt {

namespace {

// Handlers that hold are released by the shutdown; this bounds them should a test forget.
constexpr std::chrono::seconds kLongestHold{60};

}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
  routes(server_);
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() is only reliable once the accept loop runs.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(mutex_);
    shuttingDown_ = true;
  }
  shutdown_.notify_all();
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::holdUntilShutdown() {
  std::unique_lock lock(mutex_);
  shutdown_.wait_for(lock, kLongestHold, [this] { return shuttingDown_; });
}

int closedLoopbackPort() {
  const LoopbackServer server([](httplib::Server&) {});
  return server.port();
}

}  // namespace vt
