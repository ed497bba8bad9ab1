/*
 * Checks the headless backend's sound, system and picture parts on their own, then a whole engine
 * running on it. Nothing waits for real time: the tests hand the audio its clock readings and move
 * the engine on with advance. Input reaches the engine through the host's event queue, which is
 * emptied when the engine runs a frame.
 */
#include "engine/headless/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/headless_engine.h"

namespace vt {
namespace {

TEST(HeadlessAudio, SoundsEndAfterTheirLengthLoopsOrDurationAndReportHow) {
  HeadlessAudio audio(1000);
  audio.setDuration("rocket.mp3", 300);
  const SoundId rocket = *audio.load("rocket.mp3");
  const SoundId click = *audio.load("click.mp3");
  EXPECT_EQ(audio.durationMs(rocket), 300);
  std::vector<std::string> ends;
  auto note = [&](std::string what) {
    return [&ends, what](bool completed) {
      ends.push_back(what + (completed ? " done" : " stopped"));
    };
  };
  // One loop means one repeat, so the 300 ms sound ends at 2 x 300 = 600 ms.
  audio.play(rocket, {.loops = 1, .onComplete = note("twice")});      // 600 ms
  audio.play(click, {.durationMs = 250, .onComplete = note("cut")});  // 250 ms
  const ChannelId forever = *audio.play(click, {.loops = -1, .onComplete = note("forever")});
  // update takes the current time, not a step. At 300 ms the rocket has finished just its first
  // pass, so only the sound cut at 250 ms has ended, and it counts as completed.
  audio.update(300);
  EXPECT_EQ(ends, std::vector<std::string>{"cut done"});
  audio.update(600);
  EXPECT_EQ(ends.back(), "twice done");
  // The fade starts at 600 ms and lasts 100 ms, so the channel still plays at 650 and ends at 700.
  // An ending by fade is reported as stopped, not completed.
  audio.fadeOut(forever, 100);
  audio.update(650);
  EXPECT_EQ(audio.playing(), 1u);
  audio.update(700);
  EXPECT_EQ(ends.back(), "forever stopped");
  EXPECT_EQ(audio.plays().size(), 3u);
  EXPECT_EQ(audio.plays()[0].path, "rocket.mp3");
}

TEST(HeadlessAudio, StopAllStopsEveryChannelOnTheNextUpdate) {
  HeadlessAudio audio;
  const SoundId s = *audio.load("a.mp3");
  int stopped = 0;
  audio.play(s, {.onComplete = [&](bool completed) { stopped += completed ? 0 : 1; }});
  audio.play(s, {.onComplete = [&](bool completed) { stopped += completed ? 0 : 1; }});
  audio.stopAll();
  EXPECT_EQ(stopped, 0);  // never inside the call
  audio.update(0);
  EXPECT_EQ(stopped, 2);
  // Volume above 1 is clamped to 1.
  audio.setMasterVolume(1.5);
  EXPECT_EQ(audio.masterVolume(), 1);
}

TEST(HeadlessSystem, ReportsItsPlatformAndKeepsTheExitStatus) {
  HeadlessSystem system("ios");
  EXPECT_FALSE(system.isSimulator());
  system.exit(3);
  EXPECT_EQ(system.exitStatus(), 3);
}

TEST(SystemBackend, OpensOnlyWebAddresses) {
  HeadlessSystem system;
  // An address needs a lower-case http or https scheme, something after the slashes, and no blank.
  // Refused addresses are not recorded, which leaves two in openedUrls.
  const std::pair<const char*, bool> rows[] = {
      {"https://share.vontaro.example/000--J_1--GROUP1--G1--000", true},
      {"http://events.vontaro.example/vt_log.php?A=1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://host/with space", false},
      {"HTTPS://upper.example", false},
  };
  for (const auto& [url, opens] : rows) EXPECT_EQ(system.openUrl(url), opens) << url;
  EXPECT_EQ(system.openedUrls().size(), 2u);
}

TEST(HeadlessPictures, TakeTheSizeFromThePngHeader) {
  const auto path = std::filesystem::temp_directory_path() / "vt_headless_size.png";
  {
    // The inner block closes the stream, so the bytes are on disk before load reads them.
    std::ofstream out(path, std::ios::binary);
    // These 24 bytes end with the height, before any pixel data. Numbers are big-endian: the width
    // is 0x0148 = 328 and the height 0xfc = 252.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                  'I',  'H', 'D', 'R', 0,    0,    1,    0x48, 0, 0, 0, 0xfc};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
  }
  HeadlessPictures pictures;
  const auto picture = pictures.load(path.string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 328);
  EXPECT_EQ(picture->height, 252);
  std::filesystem::remove(path);
  EXPECT_EQ(pictures.load(path.string()), std::nullopt);
}

TEST(HeadlessEngine, RunsThirtyFramesASecondAndMapsWindowTouchesIntoContent) {
  // The 320 x 426 content at scale 640 / 320 = 2 is 852 pixels high, leaving (1000 - 852) / 2 = 74
  // on each side.
  test::HeadlessEngine world(640, 1000);  // scale 2, 74 pixels of bars above and below
  Engine& engine = world.engine;
  EXPECT_EQ(engine.contentScale(), 2);
  EXPECT_EQ(engine.mapping().offsetY, 74);
  int frames = 0;
  engine.timers().onFrame([&](double) { ++frames; });
  engine.advance(1000);
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(engine.nowMs(), 1000);

  std::vector<Point> touches;
  Rect& pad = engine.stage().add<Rect>(320, 426);
  // With both anchors 0 the pad starts at the content's origin and fills it, so the touch below
  // lands on it.
  pad.anchorX = 0;
  pad.anchorY = 0;
  pad.onTouch([&](const TouchEvent& e) {
    touches.push_back({e.x, e.y});
    return true;
  });
  // Window (100, 274) becomes (100 / 2, (274 - 74) / 2) = (50, 100) in content units.
  world.host.events.push(WindowTouch{TouchPhase::Began, 100, 274, 0});
  world.host.events.push(WindowQuit{});
  engine.frame();
  EXPECT_EQ(touches, std::vector<Point>{(Point{50, 100})});
  EXPECT_TRUE(engine.quitRequested());
  // The 30 frames run by advance were not rendered; only the call to frame() drew.
  EXPECT_EQ(world.host.renderer.frames(), 1);
  EXPECT_EQ(world.host.renderer.lastFrame().size(), 1u);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(HeadlessEngine, PassesSystemEventsToListenersAndRecyclesScenesOnLowMemory) {
  test::HeadlessEngine world;
  Engine& engine = world.engine;
  for (const char* name : {"a", "b"}) {
    engine.scenes().add(name, [] { return std::make_unique<Scene>(); });
  }
  engine.scenes().setAutoRecycle(true);
  // Going on to "b" leaves "a" built but not showing, which makes it the scene that low memory may
  // throw away.
  engine.scenes().go("a");
  engine.scenes().go("b");
  std::vector<std::string> urls;
  const auto id = engine.onSystemEvent([&](const SystemEvent& e) {
    if (e.type == SystemEventType::ApplicationOpen) urls.push_back(e.url);
  });
  world.host.events.push(SystemEvent{SystemEventType::ApplicationOpen, "vontaro://x"});
  world.host.events.push(SystemEvent{SystemEventType::LowMemory, ""});
  // One millisecond is enough for both queued events to be handled.
  engine.advance(1);
  EXPECT_EQ(urls, std::vector<std::string>{"vontaro://x"});
  EXPECT_FALSE(engine.scenes().exists("a"));
  engine.removeSystemListener(id);
  engine.systemEvent({SystemEventType::ApplicationOpen, "again"});
  EXPECT_EQ(urls.size(), 1u);
}

}  // namespace
}  // namespace vt
