// The HTTP client never waits on a name look-up: with a resolver that never answers, every call
// returns at once and the request's time-out fires on time, counted from when it was made.
// With a resolver that answers, names reach curl as addresses, and a GET does not follow a
// redirect to another host while a download does.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/curl/curl_http_client.h"
#include "support/loopback_server.h"
#include "support/tempFolder.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Keeps every look-up and answers none, as a name server that has gone silent.
class SilentResolver : public NameResolver {
 public:
  // Stores the callback without calling it, so a request made through this resolver stays in its
  // look-up until the test itself runs the entries in waiting.
  void resolve(const std::string& host, Done done) override {
    const std::lock_guard lock(mutex);
    hosts.push_back(host);
    waiting.push_back(std::move(done));
  }
  std::mutex mutex;
  std::vector<std::string> hosts;
  std::vector<Done> waiting;
};

// Answers every name in the table, at once, from the calling thread; others as unknown.
class TableResolver : public NameResolver {
 public:
  explicit TableResolver(std::map<std::string, std::string> table) : table_(std::move(table)) {}
  // Runs done before returning, so the caller gets its answer inside its own call to resolve. An
  // unknown name yields an empty list, which the client reports as ConnectFailed in the test
  // below.
  void resolve(const std::string& host, Done done) override {
    const auto found = table_.find(host);
    done(found == table_.end() ? std::vector<std::string>{}
                               : std::vector<std::string>{found->second});
  }

 private:
  std::map<std::string, std::string> table_;
};

template <class F>
Clock::duration timed(F&& f) {
  // The steady clock is not moved by changes to the system time, so the difference is a true
  // duration.
  const auto start = Clock::now();
  f();
  return Clock::now() - start;
}

TEST(CurlNameLookUp, ASilentResolverNeverHoldsACallAndTheTimeOutFiresOnTime) {
  // The resolver and the result variables live outside the inner block because the client must be
  // destroyed before them: the kept callbacks are run once it has gone.
  auto resolver = std::make_shared<SilentResolver>();
  std::optional<HttpResult> result;
  Clock::time_point made;
  Clock::time_point settled;
  {
    CurlHttpClient client(1000, resolver);
    HttpRequestId id = 0;
    EXPECT_LT(timed([&] {
                // Taken immediately before get, so settled - made covers the whole life of the
                // request, including the call that starts it.
                made = Clock::now();
                id = client.get("http://events.slow.example/vt_log.php?x=1", 300ms,
                                [&](const HttpResult& r) {
                                  result = r;
                                  settled = Clock::now();
                                });
              }),
              100ms);
    EXPECT_EQ(resolver->hosts, std::vector<std::string>{"events.slow.example"});
    EXPECT_LT(timed([&] { client.poll(); }), 100ms);
    EXPECT_FALSE(result);
    // The 5 s limit turns a request that does not settle into a failed ASSERT_TRUE instead of an
    // endless loop.
    while (!result && Clock::now() - made < 5s) {
      EXPECT_LT(timed([&] { client.poll(); }), 100ms);
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, HttpError::TimedOut) << result->detail;
    // The time-out may come late by the 5 ms sleep and some scheduling delay, so the upper bound
    // is loose; it may not come early.
    EXPECT_GE(settled - made, 300ms);
    EXPECT_LT(settled - made, 1000ms) << "on time, not when the look-up ends";
    // The request has already settled, so there is nothing left to cancel and the call reports
    // false.
    EXPECT_FALSE(client.cancel(id));

    // A cancelled request and the client's end do not wait for the look-up either.
    const HttpRequestId other = client.get("http://other.slow.example/", 2000ms, [](auto&) {});
    EXPECT_LT(timed([&] { EXPECT_TRUE(client.cancel(other)); }), 100ms);
    // The block ends with this download still waiting for its name, so the client's destructor has
    // to abandon it.
    client.download("https://cdn.slow.example/p.png",
                    std::filesystem::temp_directory_path() / "vt_never.png", 2000ms, 1000,
                    [](auto&) {});
    client.poll();
  }
  // The client is gone; a look-up answering now is harmless.
  for (auto& done : resolver->waiting) done({"127.0.0.1"});
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "vt_never.png"));
}

TEST(CurlNameLookUp, TheClientsEndDoesNotWaitForALookUp) {
  auto resolver = std::make_shared<SilentResolver>();
  auto client = std::make_unique<CurlHttpClient>(1000, resolver);
  client->get("http://events.slow.example/", 2000ms, [](auto&) {});
  client->poll();
  // reset runs the destructor while the request is still open. Waiting for the request's own 2000
  // ms time-out would break the 100 ms bound.
  EXPECT_LT(timed([&] { client.reset(); }), 100ms);
}

class NamedServerTest : public ::testing::Test {
 protected:
  // Starts one request and polls on this thread until the callback has set result. The 10 s guard
  // is well above the 2 s time-outs the tests pass; if it runs out, a default HttpResult is
  // returned in place of an answer.
  HttpResult await(const std::function<HttpRequestId(HttpCallback)>& start) {
    std::optional<HttpResult> result;
    start([&](const HttpResult& r) { result = r; });
    const auto end = Clock::now() + 10s;
    while (!result && Clock::now() < end) {
      client.poll();
      std::this_thread::sleep_for(1ms);
    }
    return result.value_or(HttpResult{});
  }
  std::string at(const std::string& host, const std::string& path) {
    return "http://" + host + ":" + std::to_string(server.port()) + path;
  }

  // Members are destroyed in reverse order, so the client goes before the server it talks to. The
  // /away handler calls at() when a request arrives, by which time server is built and its port
  // can be read.
  LoopbackServer server{[this](httplib::Server& http) {
    http.Get("/stats", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("12,7,3,9", "text/plain");
    });
    http.Get("/here",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/stats"); });
    // cdn.test and events.test share one address in the client's table, so this redirect changes
    // the host name but not the machine. It is the name that makes it another host.
    http.Get("/away", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(at("cdn.test", "/stats"));
    });
  }};
  test::TempFolder folder;
  CurlHttpClient client{1000, std::make_shared<TableResolver>(std::map<std::string, std::string>{
                                  {"events.test", "127.0.0.1"}, {"cdn.test", "127.0.0.1"}})};
};

TEST_F(NamedServerTest, NamesReachCurlAsTheResolversAddresses) {
  const HttpResult reply =
      await([&](HttpCallback done) { return client.get(at("events.test", "/stats"), 2s, done); });
  EXPECT_TRUE(reply.ok()) << reply.detail;
  EXPECT_EQ(reply.body, "12,7,3,9");

  const HttpResult unknown =
      await([&](HttpCallback done) { return client.get(at("nowhere.test", "/stats"), 2s, done); });
  EXPECT_EQ(unknown.error, HttpError::ConnectFailed) << unknown.detail;
}

TEST_F(NamedServerTest, AGetFollowsRedirectsOnItsOwnHostOnlyAndADownloadAnywhere) {
  const HttpResult here =
      await([&](HttpCallback done) { return client.get(at("events.test", "/here"), 2s, done); });
  EXPECT_TRUE(here.ok()) << here.detail;
  EXPECT_EQ(here.body, "12,7,3,9");

  const HttpResult away =
      await([&](HttpCallback done) { return client.get(at("events.test", "/away"), 2s, done); });
  // The refused redirect settles the request as BadUrl, and nothing of the redirect's own reply or
  // of /stats reaches the caller.
  EXPECT_EQ(away.error, HttpError::BadUrl) << away.detail;
  EXPECT_TRUE(away.body.empty());

  // The same /away address that failed for get succeeds here, and the file holds the text served
  // by /stats after the redirect.
  const auto target = folder.path() / "p.txt";
  const HttpResult fetched = await([&](HttpCallback done) {
    return client.download(at("events.test", "/away"), target, 2s, 1000, done);
  });
  EXPECT_TRUE(fetched.ok()) << fetched.detail;
  std::ifstream in(target);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "12,7,3,9");
}

}  // namespace
}  // namespace vt
