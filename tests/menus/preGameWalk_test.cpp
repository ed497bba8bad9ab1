// A walk over the pre-game screen and the social screens with the real event log: a free
// example, a peek spent on the next one, the players' statistics arriving over HTTP from a
// loopback server standing in for the event-log server, then FACEBOOK and PEEKS on the offline
// social-network plug-in.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <thread>

#include "engine/curl/curl_http_client.h"
#include "foundation/httpEventLog.h"
#include "menuWorld.h"
#include "menus/popupDialogGA.h"
#include "menus/preGamePeeks.h"
#include "menus/subSceneSingleGame.h"
#include "model/eventNames.h"
#include "plugins/offlinePlugins.h"
#include "social/fbFuncs.h"
#include "support/loopback_server.h"
#include "support/shownAlerts.h"

namespace vt {
namespace {

struct ViewerStandIn : Scene {
  std::vector<std::string> opened;
  std::function<void()> okFunc;
  void show(SceneEvent& event) override {
    if (event.phase != ScenePhase::Did) return;
    const auto& params = std::any_cast<const ExampleSolutionParams&>(event.params);
    opened.push_back(params.es);
    okFunc = params.okFunc;
  }
};

class PreGameWalk : public ::testing::Test {
 protected:
  PreGameWalk() {
    w.globals.Sounds["yellowrotate"] = *w.engine.audio().load("nav_sounds/yellowrotate.mp3");
    addMenuScene(w.engine.scenes(), menu);
    w.engine.scenes().add(kExampleSolution, [this] {
      auto scene = std::make_unique<ViewerStandIn>();
      viewer = scene.get();
      return scene;
    });
    w.globals.fbdata->sWrite("LOGGED_IN", "DECLINED");
    w.openMenu();
  }
  // The menu scene keeps a reference to this test's context: it goes first.
  ~PreGameWalk() override {
    SceneManager& scenes = w.engine.scenes();
    scenes.add("walk end", [] { return std::make_unique<Scene>(); });
    if (scenes.overlay()) scenes.hideOverlay();
    scenes.go("walk end");
    scenes.remove(kMenuScene);
    w.engine.advance(1);
  }
  void press(const std::string& name, std::optional<std::string> in = std::nullopt) {
    w.tap(name, in);
    w.engine.advance(400);
  }
  // Runs frames and hands over the network's answers until `done` or five seconds.
  void until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
      http.poll();
      w.engine.advance(5);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::vector<std::string> rowTexts() {
    auto& screen = dynamic_cast<SubSceneSingleGame&>(w.front().subScreen("SINGLEGAME"));
    auto* row = test::MenuWorld::findIn(*screen.content(), "statistics row");
    return row ? test::MenuWorld::texts(dynamic_cast<Group&>(*row)) : std::vector<std::string>{};
  }
  std::string text(const char* key, const char* name) {
    auto* found = test::MenuWorld::findIn(w.group(key), name);
    return found ? dynamic_cast<BitmapText&>(*found).text() : "";
  }

  LoopbackServer server{[](httplib::Server& s) {
    s.Get("/vt_reqGame.php", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.has_param("GAME") ? "100,29,7,29" : "", "text/plain");
    });
    s.Get("/vt_log.php", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("ok", "text/plain");
    });
  }};
  test::MenuWorld w;
  CurlHttpClient http;
  HttpEventLog events{
      http, w.scheduler, w.globals, w.log, server.url("/"), "walk", eventNames(w.catalogue)};
  OfflineSocialNetwork social{w.engine.timers()};
  FbFuncs funcs{w.services, social, http};
  // The menu's records go to the server.
  Services services = w.servicesWith(events);
  WidgetContext ui{services, w.gsi, w.text};
  MenuContext menu{.ui = ui, .links = &w.links, .fb = &funcs, .network = &social};
  ViewerStandIn* viewer = nullptr;
};

TEST_F(PreGameWalk, ExamplesPeeksStatisticsAndTheSocialScreens) {
  // The player's best is 5: the example of 5 is free, the one of 11 costs a peek.
  w.progress.setGameDetails(test::kMeadow, test::kDaisy, "01Daisy", 5, "COMP");
  w.openGame(test::kMeadow, test::kDaisy, "01Daisy");

  until([&] { return !rowTexts().empty(); });
  EXPECT_EQ(rowTexts(), std::vector<std::string>{"29%"});

  press("solution 5", "SINGLEGAME");
  ASSERT_EQ(w.engine.scenes().overlay(), kExampleSolution);
  viewer->okFunc();
  w.engine.advance(400);
  EXPECT_EQ(w.globals.settings->sRead("EYES_COUNT").number(), 8);

  press("solution 11", "SINGLEGAME");
  ASSERT_EQ(w.engine.scenes().overlay(), kPopupDialog);
  press("YES");
  EXPECT_EQ(w.engine.scenes().overlay(), kExampleSolution);
  EXPECT_EQ(w.globals.settings->sRead("EYES_COUNT").number(), 7);
  ASSERT_FALSE(viewer->opened.empty());
  EXPECT_EQ(
      viewer->opened.back(),
      w.catalogue.getJourneyLevelGameExampleData(test::kMeadow, test::kDaisy, "01Daisy", "sol_11")
          .path);
  viewer->okFunc();
  w.engine.advance(400);

  press("statistics area", "SINGLEGAME");
  ASSERT_EQ(w.engine.scenes().overlay(), kPopupDialogGA);
  EXPECT_NE(w.overlayText().find("29 COMPLETED IT (29%)"), std::string::npos) << w.overlayText();
  press("OK");
  w.engine.advance(300);

  // FACEBOOK on the offline plug-in, as at the first start: the desktop has no social network,
  // so one LOGIN ends as a log-in the player cancelled, and later starts open on the menu.
  w.globals.fbdata->sWriteT({{"HAVE_BEEN_ASKED", "N"}, {"LOGIN_EXISTS", "N"}, {"LOGGED_IN", "N"}});
  EXPECT_EQ(menuStartKey(menu), "FACEBOOK");
  w.front().switchTo("FACEBOOK");
  w.engine.advance(250);
  press("LOGIN", "FACEBOOK");
  w.engine.advance(50);
  EXPECT_EQ(w.globals.fbdata->sRead("LOGGED_IN").toText(), "DECLINED");
  EXPECT_FALSE(funcs.loginRetryPending());
  EXPECT_EQ(text("FACEBOOK", "profile text"), "LOG IN TO FACEBOOK FOR FREE STUFF");
  EXPECT_EQ(menuStartKey(menu), "MENU");

  press("PEEKS", "FACEBOOK");
  EXPECT_EQ(w.shown(), "RECOMMEND");
  EXPECT_EQ(text("RECOMMEND", "peeks text"), "7");
  press("INVITE FRIENDS", "RECOMMEND");
  const std::vector<test::ShownAlert> alerts = test::shownAlerts(w.engine);
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back().text, "NOT LOGGED INTO FACEBOOK");
  EXPECT_EQ(w.globals.settings->sRead("EYES_COUNT").number(), 8);  // the simulator's peek
}

}  // namespace
}  // namespace vt
