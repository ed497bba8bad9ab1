#pragma once
// The loading scene "splash": the backdrop, the loading bar across the middle of the screen and
// the walking figure standing on it. When it has been shown it opens the three settings stores
// and, 1000 ms later, runs the loading sequence.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/image.h"
#include "engine/scenes.h"
#include "startup/loadingSequence.h"
#include "startup/startupContext.h"

namespace vt {

inline constexpr const char* kLoadingBarPicture = "loading.png";
inline constexpr const char* kFigureSheet = "image_sheets.vt_man";

class SplashScene : public Scene {
 public:
  static constexpr std::int64_t kLoadDelayMs = 1000;
  static constexpr int kBarTiles = 7;
  // A whole number from low to high, both included.
  using RandomInt = std::function<int(int low, int high)>;

  // appAlive: expires when the app that owns the context is gone, for a scene that outlives it.
  SplashScene(StartupContext& context, LoadingSequence& sequence, std::weak_ptr<bool> appAlive,
              RandomInt random = {});
  ~SplashScene() override;

  void create(SceneEvent& event) override;
  void show(SceneEvent& event) override;
  void hide(SceneEvent& event) override;

  // The figure, while it is there.
  Image* figure() const { return figure_.get(); }

 private:
  StartupContext& ctx_;
  LoadingSequence& sequence_;
  std::weak_ptr<bool> appAlive_;
  RandomInt random_;
  Ref<Image> figure_;
  TimerId load_ = 0;
};

// Opens the three settings stores into the registry, in the order settings, fbdata, fbinvites.
void openSettingsStores(const Services& services);

}  // namespace vt
