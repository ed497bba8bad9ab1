/*
 * Runs the HTTP client against a server on the loopback interface and checks what its callbacks
 * receive and what its downloads leave on disk. A request makes its result known only through a
 * callback run from poll(), so the helpers start a request and then poll, either until a condition
 * holds or for a fixed span when nothing should happen. The fixture ties together the server with
 * its routes, a temporary folder for download targets and the client under test. Tests of
 * cancelling and destruction use a route that holds its answer back, which keeps requests in
 * flight for as long as they need.
 */
#include "engine/curl/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "base/fatal.h"
#include "support/loopback_server.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Both caps lie between the short replies, such as the 8 bytes of /stats, and the 5000 bytes of
// kBigBody, so the size of the body alone decides which requests fail.
constexpr std::size_t kReplyCap = 1000;
constexpr std::size_t kDownloadCap = 1000;
constexpr auto kTimeout = 10s;  // generous, for requests that are meant to succeed
const std::string kBigBody(5000, 'x');

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the generated name over the six X characters, so it needs this writable
    // string, which afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "vt_http_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test program.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

  // Lists every entry directly in the folder, so comparing the result with an exact set also
  // catches temporary or partial files that a download left behind.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }

 private:
  fs::path path_;
};

// A file that cannot be opened reads as an empty string, so a check for absence has to use
// TempFolder::names() instead.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before a download to the same path starts.
  std::ofstream(path, std::ios::binary) << text;
}

// Polls as a frame loop would until done() holds; false if that takes unreasonably long.
bool pollUntil(HttpClient& client, const std::function<bool()>& done) {
  // Longer than kTimeout, so a request that stalls can still report its own timeout before this
  // helper gives up.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (std::chrono::steady_clock::now() < deadline) {
    client.poll();
    if (done()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// Polls for a while longer, for checks that something does not happen.
void pollFor(HttpClient& client, std::chrono::milliseconds span) {
  // Polling has to go on during the wait: callbacks run from poll(), so a plain sleep would prove
  // nothing about their absence.
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    client.poll();
    std::this_thread::sleep_for(1ms);
  }
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Starts a request with a callback that keeps its result, and polls until it arrives.
  HttpResult await(const std::function<HttpRequestId(HttpCallback)>& start) {
    std::optional<HttpResult> result;
    start([&result](const HttpResult& reply) { result = reply; });
    // EXPECT, not ASSERT, because ASSERT needs a function returning void. When no reply comes, the
    // failure is recorded and the caller gets a default HttpResult.
    EXPECT_TRUE(pollUntil(client, [&result] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }

  HttpResult get(const std::string& url, std::chrono::milliseconds timeout = kTimeout) {
    return await([&](HttpCallback done) { return client.get(url, timeout, std::move(done)); });
  }

  HttpResult download(const std::string& url, const fs::path& target) {
    return await([&](HttpCallback done) {
      // A download takes its cap per request, while get() is bound by the one given to the
      // client's constructor.
      return client.download(url, target, kTimeout, kDownloadCap, std::move(done));
    });
  }

  void routes(httplib::Server& http) {
    http.Get("/stats", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("12,7,3,9", "text/plain");
    });
    http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kBigBody, "application/octet-stream");
    });
    // No Content-Length, so only the bytes counted on arrival show it is too big.
    http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // The provider is called again with a growing offset and sends 500 bytes each time, ten
      // chunks in all. The third brings the total to 1500, past the cap of 1000.
      res.set_chunked_content_provider("application/octet-stream",
                                       [](std::size_t offset, httplib::DataSink& sink) {
                                         if (offset >= kBigBody.size()) {
                                           sink.done();
                                         } else {
                                           sink.write(kBigBody.data() + offset, 500);
                                         }
                                         return true;
                                       });
    });
    http.Get("/never", [this](const httplib::Request&, httplib::Response& res) {
      // Blocks the handler until the server shuts down, so the client sees an open connection
      // without an answer.
      server.holdUntilShutdown();
      res.set_content("too late", "text/plain");
    });
    http.Get("/to-stats",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/stats"); });
    http.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
  }

  // The client goes first: no request outlives it talking to a stopped server or a removed
  // folder.
  LoopbackServer server{[this](httplib::Server& http) { routes(http); }};
  TempFolder folder;
  CurlHttpClient client{kReplyCap};
};

TEST_F(CurlHttpClientTest, GetDeliversStatusAndBody) {
  const HttpResult stats = get(server.url("/stats"));
  EXPECT_TRUE(stats.ok()) << stats.detail;
  EXPECT_EQ(stats.status, 200);
  EXPECT_EQ(stats.body, "12,7,3,9");

  // An error status is still a reply; the caller reads it.
  const HttpResult missing = get(server.url("/missing"));
  // For get(), ok() speaks of the transfer and not of the status. A download treats the same 404
  // as HttpError::BadStatus, since an error page must not become the file.
  EXPECT_TRUE(missing.ok()) << missing.detail;
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "no such page");
}

TEST_F(CurlHttpClientTest, GetFollowsRedirectsWithinHttp) {
  const HttpResult reply = get(server.url("/to-stats"));
  EXPECT_TRUE(reply.ok()) << reply.detail;
  EXPECT_EQ(reply.body, "12,7,3,9");
}

TEST_F(CurlHttpClientTest, ServerThatNeverAnswersTimesOut) {
  // The test has to sit through the whole timeout, so it is kept short.
  const HttpResult reply = get(server.url("/never"), 200ms);
  EXPECT_EQ(reply.error, HttpError::TimedOut) << reply.detail;
  EXPECT_TRUE(reply.body.empty());
}

TEST_F(CurlHttpClientTest, RefusedConnectionFails) {
  const int port = closedLoopbackPort();
  const HttpResult reply = get("http://127.0.0.1:" + std::to_string(port) + "/stats");
  EXPECT_EQ(reply.error, HttpError::ConnectFailed) << reply.detail;
  // No reply line arrived, so there is no status to report.
  EXPECT_EQ(reply.status, 0);
}

TEST_F(CurlHttpClientTest, GetReplyOverTheCapFails) {
  // The first route announces its 5000 bytes in Content-Length, the second only reveals its size
  // as chunks arrive. Both must end with the same error and without the part already received.
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    const HttpResult reply = get(server.url(path));
    EXPECT_EQ(reply.error, HttpError::TooLarge) << reply.detail;
    EXPECT_TRUE(reply.body.empty());
  }
}

TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
  const std::string hostAndPath = "127.0.0.1:" + std::to_string(server.port()) + "/stats";
  const std::vector<std::string> refused = {
      "file:///etc/hostname",
      "ftp://" + hostAndPath,
      "gopher://" + hostAndPath,
      hostAndPath,
      "",
      "httpx://" + hostAndPath,
      " http://" + hostAndPath,
      "http://" + std::string(9000, 'a') + ".example/",
  };
  for (const std::string& url : refused) {
    // Cuts the address of more than 9000 characters down to a readable trace.
    SCOPED_TRACE(url.substr(0, 40));
    const HttpResult reply = get(url);
    EXPECT_EQ(reply.error, HttpError::BadUrl) << reply.detail;
  }
  // The scheme is matched in any letter case.
  const HttpResult upper = get("HTTP://" + hostAndPath);
  EXPECT_TRUE(upper.ok()) << upper.detail;
  // A redirect may not leave http either.
  const HttpResult redirected = get(server.url("/to-file"));
  EXPECT_EQ(redirected.error, HttpError::BadUrl) << redirected.detail;
  EXPECT_TRUE(redirected.body.empty());
}

TEST_F(CurlHttpClientTest, GoodDownloadReplacesTheTarget) {
  const fs::path target = folder.path() / "fbPic.png";
  writeFile(target, "old picture");
  const HttpResult result = download(server.url("/stats"), target);
  EXPECT_TRUE(result.ok()) << result.detail;
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(readFile(target), "12,7,3,9");
  // Exactly one name: the download replaced the old file and left no temporary file beside it.
  EXPECT_EQ(folder.names(), std::set<std::string>{"fbPic.png"});
}

TEST_F(CurlHttpClientTest, FailedDownloadLeavesNoFile) {
  struct Case {
    const char* path;
    HttpError error;
  };
  const Case cases[] = {
      {"/missing", HttpError::BadStatus},
      {"/big", HttpError::TooLarge},
      {"/big-chunked", HttpError::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const fs::path target = folder.path() / "fbPic.png";
    const HttpResult result = download(server.url(c.path), target);
    EXPECT_EQ(result.error, c.error) << result.detail;
    // Checked after each case, so every download starts with an empty folder and a leftover is
    // reported under its own path.
    EXPECT_TRUE(folder.names().empty());
  }
}

TEST_F(CurlHttpClientTest, FailedDownloadKeepsTheOldFile) {
  const fs::path target = folder.path() / "fbPic.png";
  writeFile(target, "old picture");
  const HttpResult result = download(server.url("/missing"), target);
  EXPECT_EQ(result.error, HttpError::BadStatus);
  // The status comes along with the error, so a caller can tell which reply made the download
  // fail.
  EXPECT_EQ(result.status, 404);
  EXPECT_EQ(readFile(target), "old picture");
  EXPECT_EQ(folder.names(), std::set<std::string>{"fbPic.png"});
}

TEST_F(CurlHttpClientTest, DownloadFailsCleanlyWithoutTouchingTheFolder) {
  const HttpResult badUrl = download("file:///etc/hostname", folder.path() / "fbPic.png");
  EXPECT_EQ(badUrl.error, HttpError::BadUrl);
  EXPECT_TRUE(folder.names().empty());

  const HttpResult noFolder = download(server.url("/stats"), folder.path() / "absent" / "x.png");
  EXPECT_EQ(noFolder.error, HttpError::FileError);
  // Still empty, so the client did not create the absent parent folder to make the download work.
  EXPECT_TRUE(folder.names().empty());
}

TEST_F(CurlHttpClientTest, CancelledRequestNeverCallsBack) {
  int calls = 0;
  const HttpRequestId get =
      client.get(server.url("/never"), kTimeout, [&calls](const HttpResult&) { ++calls; });
  const HttpRequestId fetch =
      client.download(server.url("/never"), folder.path() / "fbPic.png", kTimeout, kDownloadCap,
                      [&calls](const HttpResult&) { ++calls; });
  const HttpRequestId refused =
      client.get("ftp://x/", kTimeout, [&calls](const HttpResult&) { ++calls; });
  // Long enough for the refused request to be delivered while the two on /never stay in flight.
  pollFor(client, 50ms);
  EXPECT_TRUE(client.cancel(get));
  EXPECT_TRUE(client.cancel(fetch));
  EXPECT_FALSE(client.cancel(refused));  // already delivered
  // An id can be cancelled once; after that it counts as unknown, just like a delivered one. The
  // single call counted below is the refused request's.
  EXPECT_FALSE(client.cancel(get));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(folder.names().empty());

  // Cancelled after it finished but before the next poll delivered it.
  const HttpRequestId late =
      client.get("ftp://x/", kTimeout, [&calls](const HttpResult&) { ++calls; });
  EXPECT_TRUE(client.cancel(late));
  pollFor(client, 20ms);
  EXPECT_EQ(calls, 1);
}

TEST_F(CurlHttpClientTest, CallbacksMayStartAndCancelRequests) {
  // The first of two to finish cancels the other: exactly one callback, whether the two
  // finish in the same poll or not.
  int siblingCalls = 0;
  // Declared before the requests because each callback needs the other's id. They capture by
  // reference, and since callbacks wait for poll(), both ids are set before either is read.
  HttpRequestId first = 0;
  HttpRequestId second = 0;
  first = client.get(server.url("/stats"), kTimeout, [&](const HttpResult&) {
    ++siblingCalls;
    client.cancel(second);
  });
  second = client.get(server.url("/stats"), kTimeout, [&](const HttpResult&) {
    ++siblingCalls;
    client.cancel(first);
  });

  // A callback starts a follow-up, which arrives through a later poll.
  std::optional<HttpResult> followUp;
  client.get(server.url("/missing"), kTimeout, [&](const HttpResult&) {
    client.get(server.url("/stats"), kTimeout,
               [&followUp](const HttpResult& reply) { followUp = reply; });
  });
  // Stops the test if the follow-up never came, since the next line reads the optional.
  ASSERT_TRUE(pollUntil(client, [&] { return followUp.has_value(); }));
  EXPECT_EQ(followUp->body, "12,7,3,9");
  pollFor(client, 20ms);
  EXPECT_EQ(siblingCalls, 1);
}

TEST_F(CurlHttpClientTest, PollFromACallbackIsAProgrammingError) {
  bool threw = false;
  client.get("ftp://x/", kTimeout, [&](const HttpResult&) {
    // Caught inside the callback, so the error from the nested poll() does not travel on through
    // the outer one.
    try {
      client.poll();
    } catch (const FatalError&) {
      threw = true;
    }
  });
  // One poll is enough, as a refused address needs no network. If the callback did not run at all,
  // threw would stay false and the test would fail too.
  client.poll();
  EXPECT_TRUE(threw);
}

TEST_F(CurlHttpClientTest, DestructionCancelsEverything) {
  int calls = 0;
  {
    // A client of its own in an inner scope, so its destructor runs before the last checks while
    // the server and the folder still exist.
    CurlHttpClient doomed;
    doomed.get(server.url("/never"), kTimeout, [&calls](const HttpResult&) { ++calls; });
    doomed.download(server.url("/never"), folder.path() / "fbPic.png", kTimeout, kDownloadCap,
                    [&calls](const HttpResult&) { ++calls; });
    doomed.get("ftp://x/", kTimeout, [&calls](const HttpResult&) { ++calls; });
    pollFor(doomed, 50ms);
    EXPECT_EQ(calls, 1);
  }
  // Still the one call from the refused request: destroying the client drops the two pending
  // requests without calling back, and the unfinished download leaves no file.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace vt
