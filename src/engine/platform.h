#pragma once
// What the engine asks of the machine it runs on. A backend implements each interface: the SDL2
// backend for a real window, the headless one (headless/headless.h) for tests and runs with no
// display. Every callback of a backend runs on the game thread, from the engine's frame, never from
// inside the call that started the work.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/content_area.h"
#include "engine/draw_list.h"
#include "engine/events.h"
#include "engine/image_sheet.h"

namespace vt {

// Draws a frame's items, mapped onto the window by `mapping`.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(const DrawList& list, const ContentMapping& mapping) = 0;
  // Whether it draws the generated fills of FillEffect (glows, rays); others ignore them.
  virtual bool supportsFillEffects() const { return false; }
};

// Loads picture files into textures; nothing when the file is missing or unreadable.
class PictureBackend {
 public:
  virtual ~PictureBackend() = default;
  virtual std::optional<Picture> load(const std::string& path) = 0;
  virtual void unload(TextureId texture) = 0;
};

using SoundId = std::uint32_t;
using ChannelId = int;

struct PlayOptions {
  int loops = 0;                       // extra passes after the first; -1 for ever
  std::optional<double> durationMs{};  // stop after this long
  double fadeInMs = 0;
  // Runs when the sound stops: true when it played to its end, false when stopped.
  std::function<void(bool completed)> onComplete{};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::optional<SoundId> load(const std::string& path) = 0;
  // The channel playing the sound, or nothing when none is free.
  virtual std::optional<ChannelId> play(SoundId sound, PlayOptions options) = 0;
  virtual void fadeOut(ChannelId channel, double ms) = 0;
  virtual void stop(ChannelId channel) = 0;
  virtual void stopAll() = 0;
  // 0..1, for every channel.
  virtual void setMasterVolume(double volume) = 0;
  virtual double masterVolume() const = 0;
  virtual std::optional<double> durationMs(SoundId sound) const = 0;
  // Called once a frame: delivers the completions that have happened.
  virtual void update(double nowMs) = 0;
};

class SystemBackend {
 public:
  virtual ~SystemBackend() = default;
  // Opens a web address in the browser; anything but http and https is refused (false), since
  // addresses may come from outside the game.
  virtual bool openUrl(const std::string& url) = 0;
  // "simulator", "android" or "ios".
  virtual std::string platform() const = 0;
  bool isSimulator() const { return platform() == "simulator"; }
  virtual std::string deviceId() const = 0;
  // Ends the program with this status once the current frame is over.
  virtual void exit(int status) = 0;
  virtual std::optional<int> exitStatus() const = 0;
  virtual void hideStatusBar() = 0;
};

// True for an address that openUrl may open: "http://" or "https://" and a host.
bool isWebAddress(const std::string& url);

// Events from the window, positions in window pixels.
struct WindowTouch {
  TouchPhase phase = TouchPhase::Began;
  double x = 0;
  double y = 0;
  int id = 0;
};
struct WindowKey {
  std::string keyName;
  KeyPhase phase = KeyPhase::Down;
};
struct WindowQuit {};
using WindowEvent = std::variant<WindowTouch, WindowKey, WindowQuit, SystemEvent>;

class EventSource {
 public:
  virtual ~EventSource() = default;
  virtual std::vector<WindowEvent> poll() = 0;
  virtual int windowWidth() const = 0;
  virtual int windowHeight() const = 0;
};

// The backends one engine runs on; the owner keeps them alive as long as the engine.
struct Platform {
  Renderer& renderer;
  PictureBackend& pictures;
  AudioBackend& audio;
  SystemBackend& system;
  EventSource& events;
};

}  // namespace vt
