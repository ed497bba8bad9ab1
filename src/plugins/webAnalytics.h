#pragma once
// The web-analytics kit, started once per process; the game neither waits for it nor checks it.

#include <string>

namespace vt {

class WebAnalytics {
 public:
  virtual ~WebAnalytics() = default;
  virtual void start(const std::string& trackingId, const std::string& testTrackingId, bool live,
                     bool debug) = 0;
  virtual void log(const std::string& event) = 0;
};

}  // namespace vt
