#pragma once
// A real HTTP server on 127.0.0.1 at a free port, serving from its own thread for one test.

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vt {

class LoopbackServer {
 public:
  // routes registers the handlers before the server starts listening.
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string url(const std::string& path) const;

  // For a handler that never answers: returns only when the server shuts down.
  void holdUntilShutdown();

 private:
  httplib::Server server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable shutdown_;
  bool shuttingDown_ = false;
};

// A port on 127.0.0.1 where nothing listens, so a connection to it is refused.
int closedLoopbackPort();

}  // namespace vt
