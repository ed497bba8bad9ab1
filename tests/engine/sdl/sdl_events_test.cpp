/*
 * Pushes hand-made SDL events into the real queue and checks what poll turns them into: touches,
 * keys, system events and a quit, in the order they came. The left mouse button and the fingers
 * become touches with ids, and an open touch is remembered, so a later event is read in the light
 * of earlier ones. The tests therefore check whole sequences and their counts, where an event that
 * should be ignored shows up as one too many.
 */
#include "engine/sdl/sdl_events.h"

#include <gtest/gtest.h>

#include "engine/sdl/video_session.h"

namespace vt::sdl {
namespace {

// SDL's event queue with the video subsystem on the dummy driver, as in a headless run.
class SdlEventsTest : public ::testing::Test {
 protected:
  // video_ is built before this runs, and starting the video can queue events of its own, which
  // would upset the counts.
  void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // 1 means queued; 0 would mean filtered out. A fatal assertion here leaves only this helper, so
  // the calling test goes on.
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    // Fields that are not set stay zero, the window id included.
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  // `held`: the buttons down during the motion, as SDL reports them.
  static SDL_Event mouseMotion(int x, int y, Uint32 held = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = held;
    return event;
  }
  struct Touch {
    TouchPhase phase;
    double x;
    double y;
  };
  // The mouse touches among the events.
  std::vector<Touch> touches() {
    std::vector<Touch> found;
    for (const WindowEvent& event : events_.poll()) {
      // Events of other kinds may come in the same poll and are passed over.
      if (const auto* touch = std::get_if<WindowTouch>(&event)) {
        EXPECT_EQ(touch->id, SdlEvents::kMouseTouch);
        found.push_back({touch->phase, touch->x, touch->y});
      }
    }
    return found;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
  }

  VideoSession video_;
  // With no window, the size is given here. video_ stands first so that it is built before events_
  // and destroyed after it.
  SdlEvents events_{nullptr, 320, 426};
};

TEST_F(SdlEventsTest, TheLeftMouseButtonIsOneTouchFromPressToRelease) {
  push(mouseMotion(5, 5));  // hovering is no touch
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  push(mouseMotion(15, 25, SDL_BUTTON_LMASK));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 15, 25, SDL_BUTTON_RIGHT));
  push(mouseButton(SDL_MOUSEBUTTONUP, 30, 40));
  push(mouseMotion(50, 50));
  const std::vector<WindowEvent> got = events_.poll();
  // Six events give three touches: the hover, the right button and the motion after the release
  // add none.
  ASSERT_EQ(got.size(), 3u);
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  // The end takes the release's own place, 30, not the last motion's 15.
  const double xs[] = {10, 15, 30};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto* touch = std::get_if<WindowTouch>(&got[i]);
    ASSERT_TRUE(touch) << i;
    EXPECT_EQ(touch->phase, phases[i]) << i;
    EXPECT_DOUBLE_EQ(touch->x, xs[i]) << i;
    EXPECT_EQ(touch->id, SdlEvents::kMouseTouch);
  }
}

// Drags that leave the window: a release anywhere ends the touch, and one whose release never
// came (the pointer let go outside the window) ends where it was last seen held, at the next
// motion without the button or the next press.
TEST_F(SdlEventsTest, EveryDragEndsWhereverItsButtonIsLetGo) {
  const Uint32 held = SDL_BUTTON_LMASK;
  using P = TouchPhase;
  struct Case {
    const char* what;
    std::vector<SDL_Event> sdl;
    std::vector<Touch> touches;
  };
  // A lost release closes at the last held place: in the second case the bare motion to 60, 60
  // gives Ended at 100, 500, and the late release adds nothing. In the third, the one press at 20,
  // 30 gives two touches, Ended at 100, 500 and then Began at 20, 30. In the last, moving to 20,
  // 20 without the left button ends the touch at 10, 10.
  const std::vector<Case> cases = {
      {"released outside, twice",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), mouseMotion(100, 500, held),
        mouseButton(SDL_MOUSEBUTTONUP, 100, 500), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400),
        mouseMotion(-30, 400, held), mouseButton(SDL_MOUSEBUTTONUP, -30, 400), mouseMotion(50, 50)},
       {{P::Began, 100, 400},
        {P::Moved, 100, 500},
        {P::Ended, 100, 500},
        {P::Began, 100, 400},
        {P::Moved, -30, 400},
        {P::Ended, -30, 400}}},
      {"the release lost outside; the bare pointer comes back",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), mouseMotion(100, 500, held),
        mouseMotion(60, 60), mouseMotion(70, 70), mouseButton(SDL_MOUSEBUTTONUP, 70, 70)},
       {{P::Began, 100, 400}, {P::Moved, 100, 500}, {P::Ended, 100, 500}}},
      {"the release lost; the next press starts a new touch",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), mouseMotion(100, 500, held),
        mouseButton(SDL_MOUSEBUTTONDOWN, 20, 30), mouseButton(SDL_MOUSEBUTTONUP, 20, 30)},
       {{P::Began, 100, 400},
        {P::Moved, 100, 500},
        {P::Ended, 100, 500},
        {P::Began, 20, 30},
        {P::Ended, 20, 30}}},
      {"only the right button held while moving",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseMotion(20, 20, SDL_BUTTON_RMASK)},
       {{P::Began, 10, 10}, {P::Ended, 10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one events_, so a touch left open by one would show up in the next.
    for (const SDL_Event& event : c.sdl) push(event);
    const std::vector<Touch> got = touches();
    // Sizes are checked first, since the loop indexes both lists.
    ASSERT_EQ(got.size(), c.touches.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].phase, c.touches[i].phase) << i;
      EXPECT_DOUBLE_EQ(got[i].x, c.touches[i].x) << i;
      EXPECT_DOUBLE_EQ(got[i].y, c.touches[i].y) << i;
    }
    // Whatever came before, the next click is one clean touch.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 6));
    push(mouseButton(SDL_MOUSEBUTTONUP, 5, 6));
    const std::vector<Touch> next = touches();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].phase, P::Began);
    EXPECT_EQ(next[1].phase, P::Ended);
  }
}

TEST_F(SdlEventsTest, EscapeAndAndroidBackAreTheBackKeyAndQuitEndsTheGame) {
  push(key(SDL_KEYDOWN, SDLK_ESCAPE));
  push(key(SDL_KEYUP, SDLK_ESCAPE));
  // A key up without its key down is still reported.
  push(key(SDL_KEYUP, SDLK_AC_BACK));
  push(key(SDL_KEYDOWN, SDLK_a));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  const std::vector<WindowEvent> got = events_.poll();
  // Four keys and the quit, so the key loop stops at 4 and the quit is looked at apart.
  ASSERT_EQ(got.size(), 5u);
  const struct {
    const char* name;
    KeyPhase phase;
  } keys[] = {{"back", KeyPhase::Down},
              {"back", KeyPhase::Up},
              {"back", KeyPhase::Up},
              {"a", KeyPhase::Down}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto* k = std::get_if<WindowKey>(&got[i]);
    ASSERT_TRUE(k) << i;
    EXPECT_EQ(k->keyName, keys[i].name) << i;
    EXPECT_EQ(k->phase, keys[i].phase) << i;
  }
  EXPECT_TRUE(std::holds_alternative<WindowQuit>(got[4]));
}

TEST_F(SdlEventsTest, FingersAreTouchesInWindowPixelsEachWithItsOwnId) {
  // SDL gives finger places as shares of the window from 0 to 1, not as pixels.
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  };
  push(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  push(finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f));
  push(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  push(finger(SDL_FINGERMOTION, 12, 0.5f, 0.5f));  // went down before the game: ignored
  const std::vector<WindowEvent> got = events_.poll();
  ASSERT_EQ(got.size(), 3u);
  // std::get throws on another kind of event, which fails the test.
  const auto& first = std::get<WindowTouch>(got[0]);
  const auto& second = std::get<WindowTouch>(got[1]);
  const auto& lifted = std::get<WindowTouch>(got[2]);
  // 0.5 * 320 is 160 and 0.25 * 426 is 106.5.
  EXPECT_DOUBLE_EQ(first.x, 160);
  EXPECT_DOUBLE_EQ(first.y, 106.5);
  EXPECT_NE(first.id, second.id);
  // Mouse and fingers can be down together, so their ids have to differ.
  EXPECT_NE(first.id, SdlEvents::kMouseTouch);
  EXPECT_EQ(lifted.phase, TouchPhase::Ended);
  EXPECT_EQ(lifted.id, first.id);

  // Finger 99 is still down, so the only id given back is the one finger 77 held.
  push(finger(SDL_FINGERDOWN, 55, 0.2f, 0.2f));
  const std::vector<WindowEvent> next = events_.poll();
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(std::get<WindowTouch>(next[0]).id, first.id) << "a lifted finger's id is free again";
}

TEST_F(SdlEventsTest, ThePhonesBackgroundAndMemoryWarningsAreSystemEvents) {
  const struct {
    Uint32 sdl;
    SystemEventType type;
  } cases[] = {{SDL_APP_DIDENTERBACKGROUND, SystemEventType::ApplicationSuspend},
               {SDL_APP_DIDENTERFOREGROUND, SystemEventType::ApplicationResume},
               {SDL_APP_LOWMEMORY, SystemEventType::LowMemory}};
  for (const auto& c : cases) {
    SDL_Event event{};
    event.type = c.sdl;
    push(event);
    // Each event is polled alone, so a wrong one cannot hide behind another.
    const std::vector<WindowEvent> got = events_.poll();
    ASSERT_EQ(got.size(), 1u);
    const auto* system = std::get_if<SystemEvent>(&got[0]);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->type, c.type);
  }
}

TEST_F(SdlEventsTest, AnOffscreenFrameReportsItsOwnSize) {
  // There is no window to ask, so the constructor's numbers come back.
  EXPECT_EQ(events_.windowWidth(), 320);
  EXPECT_EQ(events_.windowHeight(), 426);
}

}  // namespace
}  // namespace vt::sdl
