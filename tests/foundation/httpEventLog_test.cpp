// The event log and the players' statistics request: the request form, the field encoding, the
// player fields, the reply parsing and the callback, against a scripted client and a real
// server on 127.0.0.1.

#include "foundation/httpEventLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/curl/curl_http_client.h"
#include "foundation/engineScheduler.h"
#include "support/fake_http_client.h"
#include "support/loopback_server.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

// Each function puts a word before its last argument, so a URL shows whether a key went through
// the name look-up: 01J_A must arrive as "name of 01J_A".
EventNames testNames() {
  return {[](const std::string& j) { return "name of " + j; },
          [](const std::string&, const std::string& l) { return "level " + l; },
          [](const std::string&, const std::string&, const std::string& g) { return "game " + g; }};
}

TEST(EventLogEncoding, EncodesEveryByteButLettersDigitsAndBlanks) {
  // A line feed is sent as CR LF, so "a\nb" gives %0D%0A. A carriage return is encoded by itself,
  // so "\r\n" gives %0D%0D%0A. Bytes outside ASCII are encoded one by one: the two bytes of é
  // become %C3%A9.
  const std::pair<std::string, std::string> cases[] = {
      {"TUTORIAL_1", "TUTORIAL%5F1"},
      {"two words", "two+words"},
      {"Tom & Jerry", "Tom+%26+Jerry"},
      {"-1", "%2D1"},
      {".-_*", "%2E%2D%5F%2A"},
      {"caf\xC3\xA9", "caf%C3%A9"},
      {"a\nb", "a%0D%0Ab"},
      {"a\r\nb", "a%0D%0D%0Ab"},
      {"x=1&y=2", "x%3D1%26y%3D2"},
      {"", ""},
  };
  for (const auto& [value, encoded] : cases) EXPECT_EQ(encodeField(value), encoded) << value;
}

TEST(EventLogStatistics, TakesTheFirstRunOfFourNumbers) {
  // The four numbers must be joined by bare commas. In "1,2,3 then 4,5,6,7,8" the first run is one
  // short, so the match starts at 4 and leaves 8 over. A minus sign is not part of a number, and
  // the figures stay text.
  const std::pair<std::string, std::optional<GameStatistics>> cases[] = {
      {"12,7,3,9", GameStatistics{"12", "7", "3", "9"}},
      {"<p>count: 12,7,3,9</p>\n", GameStatistics{"12", "7", "3", "9"}},
      {"1,2,3 then 4,5,6,7,8", GameStatistics{"4", "5", "6", "7"}},
      {"1,2,3,", std::nullopt},
      {"1, 2, 3, 4", std::nullopt},
      {"-1,2,3,4", GameStatistics{"1", "2", "3", "4"}},
      {"no figures", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [body, statistics] : cases) EXPECT_EQ(parseStatistics(body), statistics) << body;
}

// Runs the event log against a scripted client and a hand-moved scheduler, so replies, failures
// and delays happen exactly when a test asks for them.
class EventLogRequests : public ::testing::Test {
 protected:
  // Starts each test with a profile store holding only its defaults, for which NAME and EMAIL are
  // both sent as X.
  void SetUp() override {
    globals.fbdata.emplace(files, log, "fbdata.txt", fbdataDefaults(),
                           [] { return std::int64_t{1000}; });
  }

  std::string lastUrl() const { return http.requests().back().url; }

  test::TempFolder resources;
  test::TempFolder documents;
  DebugLog log{[] { return 0.0; }};
  Files files{resources.path(), documents.path(), log};
  Globals globals;
  FakeHttpClient http;
  ManualScheduler scheduler;
  // Declared last, as it is built from the members above. It is therefore destroyed first, while
  // the client it cancels its requests on still exists.
  HttpEventLog events{http, scheduler, globals, log, "http://events.test/", "dev 1.2", testNames()};
};

TEST_F(EventLogRequests, EachEventIsOneGetWithItsFields) {
  const std::string start = "http://events.test/vt_log.php?DEVICEID=dev+1%2E2";
  const std::string player = "&NAME=X&EMAIL=X";
  // A call paired with the full URL it must produce, so field order is checked as well as content.
  struct Case {
    std::function<void()> send;
    std::string url;
  };
  // Starting a game sends the score -1. The flag of gaCompleteGame chooses between COMP_GS and
  // COMP, while level and journey pass their status text through. Install and advert events carry
  // no player fields.
  const Case cases[] = {
      {[&] { events.gaStartGame("01J_A", "1GROUP_B", "g1"); },
       start + "&ACTION=A%5FGAME" + player +
           "&JOURNEY=name+of+01J%5FA&LEVEL=level+1GROUP%5FB&GAME=game+g1&GS=START&SCORE=%2D1"},
      {[&] { events.gaCompleteGame("J", "L", "G", true, 140); },
       start + "&ACTION=A%5FGAME" + player +
           "&JOURNEY=name+of+J&LEVEL=level+L&GAME=game+G&GS=COMP%5FGS&SCORE=140"},
      {[&] { events.gaCompleteGame("J", "L", "G", false, 90); },
       start + "&ACTION=A%5FGAME" + player +
           "&JOURNEY=name+of+J&LEVEL=level+L&GAME=game+G&GS=COMP&SCORE=90"},
      {[&] { events.gaCompleteLevel("J", "L", "GS"); },
       start + "&ACTION=A%5FLEVEL" + player + "&JOURNEY=name+of+J&LEVEL=level+L&GS=COMP%5FGS"},
      {[&] { events.gaCompleteLevel("J", "L", "COMP"); },
       start + "&ACTION=A%5FLEVEL" + player + "&JOURNEY=name+of+J&LEVEL=level+L&GS=COMP"},
      {[&] { events.gaCompleteJourney("J", "COMP"); },
       start + "&ACTION=A%5FJOURNEY" + player + "&JOURNEY=name+of+J&GS=COMP"},
      {[&] { events.gaLevelUnlocked("J", "L"); },
       start + "&ACTION=A%5FLEVELUNLOCK" + player + "&JOURNEY=name+of+J&LEVEL=level+L"},
      {[&] { events.gaInstall(); }, start + "&ACTION=A%5FINSTALL"},
      {[&] { events.gaShowAd("FAN"); }, start + "&ACTION=A%5FAD&PROVIDER=FAN"},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(lastUrl(), c.url);
    // Events that nobody waits for get the two-second limit too.
    EXPECT_EQ(http.requests().back().timeout, std::chrono::milliseconds(2000));
  }
}

TEST_F(EventLogRequests, PlayerFieldsAreXUnlessAProfileIsStored) {
  // N, an empty text and zero, as text or as number, all count as no name. Another number is sent
  // as its digits.
  const std::pair<SettingValue, std::string> cases[] = {
      {SettingValue("N"), "X"},
      {SettingValue(""), "X"},
      {SettingValue("0"), "X"},
      {SettingValue(0), "X"},
      {SettingValue("Ann Lee"), "Ann+Lee"},
      {SettingValue(42), "42"},
  };
  for (const auto& [value, sent] : cases) {
    globals.fbdata->sWrite("NAME", value);
    // A real address beside each name shows that the two fields are decided separately: NAME can
    // be X while EMAIL is sent.
    globals.fbdata->sWrite("EMAIL", "a.b@c.de");
    events.gaLevelUnlocked("J", "L");
    EXPECT_NE(lastUrl().find("&NAME=" + sent + "&EMAIL=a%2Eb%40c%2Ede&"), std::string::npos)
        << lastUrl();
  }
  // With no profile store at all, the event still goes out, with X in both fields.
  globals.fbdata.reset();
  events.gaLevelUnlocked("J", "L");
  EXPECT_NE(lastUrl().find("&NAME=X&EMAIL=X&"), std::string::npos);
}

TEST_F(EventLogRequests, AStatisticsReplyFillsTheFiguresOfItsGameAndWakesTheCallbackTenMsLater) {
  int woken = 0;
  globals.gaManCallback = [&] { ++woken; };
  // Figures left from an earlier game, to show that a new request clears them at once, before its
  // reply arrives.
  globals.serverGameData = nlohmann::json{{"cStart", "1"}};
  events.gaReqGameData("J", "L", "G");
  EXPECT_EQ(lastUrl(),
            "http://events.test/vt_reqGame.php?DEVICEID=dev+1%2E2&JOURNEY=name+of+J&LEVEL=level+L"
            "&GAME=game+G");
  EXPECT_FALSE(globals.serverGameData.has_value());

  http.reply(http.requests().back().id, 200, "12,7,3,9");
  http.poll();
  // The figures carry the game they answer, so a screen can tell a reply for another game.
  const nlohmann::json expected = {{"cStart", "12"},    {"cComp", "7"},   {"cCompGS", "3"},
                                   {"cCompTotal", "9"}, {"journey", "J"}, {"level", "L"},
                                   {"game", "G"}};
  EXPECT_EQ(globals.serverGameData, expected);
  // Nine milliseconds and then one more pin the delay at exactly ten. The figures are already in
  // place before the callback wakes.
  scheduler.advance(9);
  EXPECT_EQ(woken, 0);
  scheduler.advance(1);
  EXPECT_EQ(woken, 1);
}

// The server did answer, so whoever waits is woken and finds no figures; a network error, by
// contrast, wakes nobody.
TEST_F(EventLogRequests, AReplyWithoutFiguresLeavesThemEmptyButStillWakesTheCallback) {
  int woken = 0;
  globals.gaManCallback = [&] { ++woken; };
  events.gaReqGameData("J", "L", "G");
  http.reply(http.requests().back().id, 200, "database down");
  http.poll();
  scheduler.advance(10);
  EXPECT_FALSE(globals.serverGameData.has_value());
  EXPECT_EQ(woken, 1);
}

TEST_F(EventLogRequests, ANetworkErrorLeavesTheFiguresEmptyAndWakesNothing) {
  int woken = 0;
  globals.gaManCallback = [&] { ++woken; };
  events.gaReqGameData("J", "L", "G");
  // A failed request ends silently. A screen that waits on gaManCallback must not count on being
  // called after a time-out.
  http.fail(http.requests().back().id, HttpError::TimedOut);
  http.poll();
  scheduler.advance(100);
  EXPECT_FALSE(globals.serverGameData.has_value());
  EXPECT_EQ(woken, 0);
}

TEST_F(EventLogRequests, AReplyWithNoCallbackHeldOnlyFillsTheFigures) {
  events.gaReqGameData("J", "L", "G");
  http.reply(http.requests().back().id, 200, "1,2,3,4");
  http.poll();
  // With no callback set when the reply arrives, no timer is queued, yet the figures are stored.
  EXPECT_EQ(scheduler.pending(), 0u);
  EXPECT_EQ(globals.serverGameData->at("cCompTotal"), "4");
}

// Only the latest statistics request counts. Otherwise a slow reply for the first game could
// overwrite the figures of the second, or wake the callback too early.
TEST_F(EventLogRequests, AReplyToAnOlderStatisticsRequestIsDropped) {
  int woken = 0;
  globals.gaManCallback = [&] { ++woken; };
  events.gaReqGameData("J", "L", "first");
  const HttpRequestId first = http.requests().back().id;
  events.gaReqGameData("J", "L", "second");
  const HttpRequestId second = http.requests().back().id;

  // The outdated reply comes in while the second request is still open; it must neither store its
  // figures nor use up the callback.
  http.reply(first, 200, "9,9,9,9");
  http.poll();
  scheduler.advance(10);
  EXPECT_FALSE(globals.serverGameData.has_value());
  EXPECT_EQ(woken, 0);

  http.reply(second, 200, "1,2,3,4");
  http.poll();
  scheduler.advance(10);
  EXPECT_EQ(globals.serverGameData->at("cStart"), "1");
  EXPECT_EQ(woken, 1);
}

TEST_F(EventLogRequests, DestroyingTheLogCancelsItsRequests) {
  {
    // One event and one statistics request are left open when the inner scope ends. The client
    // lives on, so a request not cancelled would still show in its list.
    HttpEventLog shortLived(http, scheduler, globals, log, "http://e", "d", testNames());
    shortLived.gaInstall();
    shortLived.gaReqGameData("J", "L", "G");
  }
  EXPECT_TRUE(http.openRequests().empty());
}

// Through libcurl to a server on this machine.
class EventLogOverHttp : public ::testing::Test {
 protected:
  // Polls the client as the frame loop would until done() or the deadline.
  void pollUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    // The steady clock keeps the deadline right if the system time is changed.
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The loop ends on success and on the deadline alike, without telling which, so each test must
    // check its result afterwards.
    while (!done() && std::chrono::steady_clock::now() < end) {
      http.poll();
      // A short pause keeps the wait from taking a whole processor core.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  Globals globals;
  DebugLog log{[] { return 0.0; }};
  // Only the network is real here. The ten-millisecond wake-up still waits until a test moves this
  // scheduler on.
  ManualScheduler scheduler;
  CurlHttpClient http;
  int woken = 0;
};

TEST_F(EventLogOverHttp, AGoodReplyFillsTheFiguresAndAnEventReachesTheServer) {
  // The handlers run on the server's threads while the test reads seen, so both sides take this
  // mutex. It and the list are declared before the server so that they outlive it.
  std::mutex mutex;
  std::vector<std::string> seen;
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/vt_reqGame.php", [&](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      // The server decodes the fields itself, so this checks the encoding from the receiving end.
      seen.push_back(request.get_param_value("GAME") + "|" + request.get_param_value("DEVICEID"));
      response.set_content("stats: 12,7,3,9\n", "text/plain");
    });
    s.Get("/vt_log.php", [&](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(mutex);
      seen.push_back(request.get_param_value("ACTION"));
      response.set_content("ok", "text/plain");
    });
  });
  HttpEventLog events(http, scheduler, globals, log, server.url(""), "dev&1", testNames());
  globals.gaManCallback = [&] { ++woken; };
  events.gaReqGameData("J", "L", "G & H");
  pollUntil([&] { return globals.serverGameData.has_value(); }, std::chrono::seconds(5));
  // Must stop the test here if the deadline passed, because the next line reads through the
  // optional.
  ASSERT_TRUE(globals.serverGameData.has_value());
  EXPECT_EQ(globals.serverGameData->at("cComp"), "7");
  scheduler.advance(10);
  EXPECT_EQ(woken, 1);

  events.gaInstall();
  pollUntil(
      [&] {
        // Held only for the check, not across the polling, so that a handler can take the mutex
        // and add its entry.
        const std::lock_guard lock(mutex);
        return seen.size() == 2;
      },
      std::chrono::seconds(5));
  const std::lock_guard lock(mutex);
  // The ampersands in the game name and the device id arrive inside their values; unencoded, they
  // would have split the query into extra fields.
  EXPECT_EQ(seen, (std::vector<std::string>{"game G & H|dev&1", "A_INSTALL"}));
}

TEST_F(EventLogOverHttp, AReplyWithoutNumbersLeavesTheFiguresEmpty) {
  bool answered = false;
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/vt_reqGame.php", [&](const httplib::Request&, httplib::Response& response) {
      response.set_content("no data yet", "text/plain");
    });
  });
  HttpEventLog events(http, scheduler, globals, log, server.url(""), "d", testNames());
  // The figures stay empty in this test, so they cannot signal the end of the wait; the callback
  // has to.
  globals.gaManCallback = [&] {
    ++woken;
    answered = true;
  };
  events.gaReqGameData("J", "L", "G");
  pollUntil(
      [&] {
        // Moves the scheduler one millisecond per round, since it is not known in which round the
        // reply arrives. The callback is then due about ten rounds after it.
        scheduler.advance(1);
        return answered;
      },
      std::chrono::seconds(5));
  EXPECT_TRUE(answered);
  EXPECT_FALSE(globals.serverGameData.has_value());
}

TEST_F(EventLogOverHttp, AServerThatNeverAnswersTimesOutWithoutACallback) {
  LoopbackServer server([&](httplib::Server& s) {
    // The handler holds the request open without a response, so only the client's own time limit
    // can end it.
    s.Get("/vt_reqGame.php",
          [&](const httplib::Request&, httplib::Response&) { server.holdUntilShutdown(); });
  });
  HttpEventLog events(http, scheduler, globals, log, server.url(""), "d", testNames());
  globals.gaManCallback = [&] { ++woken; };
  const auto start = std::chrono::steady_clock::now();
  events.gaReqGameData("J", "L", "G");
  // Nothing can arrive: poll past the 2-second time-out, then look.
  pollUntil([] { return false; }, std::chrono::milliseconds(2600));
  // Confirms that the wait really went past the time limit; a shorter one would find no callback
  // whether or not time-outs are handled.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
  // Well past the ten-millisecond delay, so a callback queued by mistake would run and be counted.
  scheduler.advance(100);
  EXPECT_EQ(woken, 0);
  EXPECT_FALSE(globals.serverGameData.has_value());
}

TEST_F(EventLogOverHttp, ARefusedConnectionIsDropped) {
  // A port with no listener, so the connection fails at once instead of running into the time
  // limit.
  const int port = closedLoopbackPort();
  HttpEventLog events(http, scheduler, globals, log, "http://127.0.0.1:" + std::to_string(port),
                      "d", testNames());
  globals.gaManCallback = [&] { ++woken; };
  events.gaReqGameData("J", "L", "G");
  // An event fails alongside the statistics request, so both kinds go through the refused
  // connection.
  events.gaInstall();
  // The condition is never true, so this polls for the full 300 ms and gives both failures time to
  // be delivered.
  pollUntil([] { return false; }, std::chrono::milliseconds(300));
  scheduler.advance(100);
  EXPECT_EQ(woken, 0);
  EXPECT_FALSE(globals.serverGameData.has_value());
}

}  // namespace
}  // namespace vt
