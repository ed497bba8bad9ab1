#pragma once
// The app-store rating request: opened with the game's store identifiers; nothing comes back.

#include <string>
#include <vector>

namespace vt {

struct RatingOptions {
  std::string iOSAppId;
  std::string androidAppPackageName;
  std::vector<std::string> supportedAndroidStores;  // "google", "samsung", "amazon"
  std::string nookAppEAN;
};

class RatingRequest {
 public:
  virtual ~RatingRequest() = default;
  virtual void requestRating(const RatingOptions& options) = 0;
};

}  // namespace vt
