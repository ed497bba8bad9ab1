#pragma once
// The machine around the game on desktop: the browser, the platform the game was told it runs
// on, a device identifier kept in the documents folder, and the exit status. Without a display
// (tests, headless runs) no browser is opened: a URL is refused. The game draws its alerts in
// the window; a native box is only for a fatal error (showFatalAlert).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform.h"

namespace vt::sdl {

class SdlSystem : public SystemBackend {
 public:
  // `interactive` is false without a display.
  SdlSystem(std::string platform, std::filesystem::path documents, bool interactive);

  bool openUrl(const std::string& url) override;
  std::string platform() const override { return platform_; }
  // Made once per documents folder and kept in it, so it stays the same from run to run.
  std::string deviceId() const override;
  void exit(int status) override { exitStatus_ = status; }
  std::optional<int> exitStatus() const override { return exitStatus_; }
  void hideStatusBar() override {}

 private:
  std::string platform_;
  std::filesystem::path documents_;
  bool interactive_;
  std::optional<int> exitStatus_;
  mutable std::string deviceId_;
};

// For a fatal error: a native error box when a display can be had, else nothing.
void showFatalAlert(const std::string& message);

}  // namespace vt::sdl
