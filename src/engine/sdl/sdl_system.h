#pragma once
// The machine around the game on desktop: native message boxes, the browser, the platform the
// game was told it runs on, a device identifier kept in the documents folder, and the exit
// status. Without a display (tests, headless runs) no box or browser is opened: an alert is
// logged and answered with its first button, a URL is refused.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform.h"

namespace vt::sdl {

class SdlSystem : public SystemBackend {
 public:
  // `window` (may be null) is the parent of message boxes; `interactive` is false without a
  // display.
  SdlSystem(std::string platform, std::filesystem::path documents, SDL_Window* window,
            bool interactive);

  void showAlert(const std::string& title, const std::string& text,
                 const std::vector<std::string>& buttons,
                 std::function<void(int button)> onClose) override;
  bool openUrl(const std::string& url) override;
  std::string platform() const override { return platform_; }
  // Made once per documents folder and kept in it, so it stays the same from run to run.
  std::string deviceId() const override;
  void exit(int status) override { exitStatus_ = status; }
  std::optional<int> exitStatus() const override { return exitStatus_; }
  void hideStatusBar() override {}

  // Once a frame: runs the callbacks of the alerts that were closed.
  void update();

 private:
  std::string platform_;
  std::filesystem::path documents_;
  SDL_Window* window_;
  bool interactive_;
  std::optional<int> exitStatus_;
  std::vector<std::pair<std::function<void(int)>, int>> closedAlerts_;
  mutable std::string deviceId_;
};

// For a fatal error: a native error box when a display can be had, else nothing.
void showFatalAlert(const std::string& message);

}  // namespace vt::sdl
