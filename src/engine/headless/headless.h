#pragma once
// The headless backend: no display, no audio device. It records what the game asked for, so
// that tests can look at it, and plays along where an answer is needed: pictures take their
// size from the PNG header, sounds last a set time.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace vt {

class HeadlessRenderer : public Renderer {
 public:
  void render(const DrawList& list, const ContentMapping& mapping) override;
  // Records fill effects like every other item; a test may turn the support off.
  bool supportsFillEffects() const override { return fillEffects_; }
  void setFillEffects(bool supported) { fillEffects_ = supported; }
  int frames() const { return frames_; }
  const DrawList& lastFrame() const { return last_; }
  const ContentMapping& lastMapping() const { return mapping_; }

 private:
  int frames_ = 0;
  bool fillEffects_ = true;
  DrawList last_;
  ContentMapping mapping_;
};

class HeadlessPictures : public PictureBackend {
 public:
  // Answers for this path with a picture of this size, file or no file.
  void add(const std::string& path, int width, int height);
  std::optional<Picture> load(const std::string& path) override;
  void unload(TextureId texture) override;
  const std::vector<std::string>& loaded() const { return loaded_; }
  std::size_t liveTextures() const { return live_.size(); }

 private:
  std::map<std::string, std::pair<int, int>> sizes_;
  std::vector<std::string> loaded_;
  std::map<TextureId, std::string> live_;
  TextureId nextTexture_ = 1;
};

class HeadlessAudio : public AudioBackend {
 public:
  struct PlayRecord {
    std::string path;
    ChannelId channel = 0;
    int loops = 0;
    std::optional<double> durationMs;
    double fadeInMs = 0;
    double startMs = 0;
  };

  explicit HeadlessAudio(double defaultDurationMs = 1000) : defaultDurationMs_(defaultDurationMs) {}
  // A sound at this path lasts this long (else the default).
  void setDuration(const std::string& path, double ms) { durations_[path] = ms; }

  std::optional<SoundId> load(const std::string& path) override;
  std::optional<ChannelId> play(SoundId sound, PlayOptions options) override;
  void fadeOut(ChannelId channel, double ms) override;
  void stop(ChannelId channel) override;
  void stopAll() override;
  void setMasterVolume(double volume) override;
  double masterVolume() const override { return volume_; }
  std::optional<double> durationMs(SoundId sound) const override;
  void update(double nowMs) override;

  const std::vector<PlayRecord>& plays() const { return plays_; }
  std::size_t playing() const { return active_.size(); }
  int stopAllCount() const { return stopAllCount_; }

 private:
  struct Active {
    ChannelId channel;
    std::optional<double> endMs;  // nothing: until stopped
    bool completed;               // how it ends at endMs
    std::function<void(bool)> onComplete;
  };

  double defaultDurationMs_;
  std::map<std::string, double> durations_;
  std::vector<std::string> sounds_;  // path by SoundId - 1
  std::vector<PlayRecord> plays_;
  std::vector<Active> active_;
  double volume_ = 1;
  double nowMs_ = 0;
  ChannelId nextChannel_ = 1;
  int stopAllCount_ = 0;
};

class HeadlessSystem : public SystemBackend {
 public:
  explicit HeadlessSystem(std::string platform = "simulator",
                          std::string deviceId = "headless-device")
      : platform_(std::move(platform)), deviceId_(std::move(deviceId)) {}

  bool openUrl(const std::string& url) override;
  std::string platform() const override { return platform_; }
  std::string deviceId() const override { return deviceId_; }
  void exit(int status) override { exitStatus_ = status; }
  std::optional<int> exitStatus() const override { return exitStatus_; }
  void hideStatusBar() override { statusBarHidden_ = true; }

  const std::vector<std::string>& openedUrls() const { return urls_; }
  bool statusBarHidden() const { return statusBarHidden_; }

 private:
  std::string platform_;
  std::string deviceId_;
  std::vector<std::string> urls_;
  std::optional<int> exitStatus_;
  bool statusBarHidden_ = false;
};

class HeadlessEvents : public EventSource {
 public:
  HeadlessEvents(int width, int height) : width_(width), height_(height) {}
  void push(const WindowEvent& event);
  // As if the player had resized the window.
  void resize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  std::vector<WindowEvent> poll() override;
  int windowWidth() const override { return width_; }
  int windowHeight() const override { return height_; }

 private:
  int width_;
  int height_;
  std::vector<WindowEvent> queue_;
};

// All five headless backends in one, for a window of the given size in device pixels.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(int windowWidth = 320, int windowHeight = 426,
                            std::string platform = "simulator")
      : system(std::move(platform)), events(windowWidth, windowHeight) {}
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform platform() { return Platform{renderer, pictures, audio, system, events}; }

  HeadlessRenderer renderer;
  HeadlessPictures pictures;
  HeadlessAudio audio;
  HeadlessSystem system;
  HeadlessEvents events;
};

}  // namespace vt
