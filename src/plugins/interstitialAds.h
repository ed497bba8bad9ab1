#pragma once
// The interstitial-ad plug-in: set up once with a listener, then ads loaded and shown by
// placement identifier. Events reach the listener on the game thread.

#include <functional>
#include <string>

namespace vt {

enum class AdPhase { Init, Loaded, Failed, Shown, Closed };

struct AdEvent {
  AdPhase phase = AdPhase::Init;
  bool isError = false;
  std::string type{};         // "interstitial"
  std::string placementId{};  // nothing for the set-up's end
  std::string response{};     // the error text of a failure, with the provider's code
};

using AdListener = std::function<void(const AdEvent&)>;

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  // Starts the plug-in; its end is reported as an Init event.
  virtual void init(AdListener listener) = 0;
  virtual void load(const std::string& placementId) = 0;
  virtual bool isLoaded(const std::string& placementId) const = 0;
  virtual void show(const std::string& placementId) = 0;
};

}  // namespace vt
