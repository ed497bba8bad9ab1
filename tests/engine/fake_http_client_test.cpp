/*
 * Checks the scripted HTTP client that stands in for a real one in tests. A test makes a request,
 * answers it by id with reply or fail, and then calls poll, which runs the callbacks. Between the
 * answer and the poll a request is no longer open but can still be cancelled.
 */
#include "support/fake_http_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/fatal.h"

namespace vt {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(FakeHttpClient, RecordsRequestsAndDeliversAnswersAtTheNextPoll) {
  FakeHttpClient http;
  std::vector<std::string> got;
  const HttpRequestId first =
      http.get("http://a/1", 2s, [&got](const HttpResult& r) { got.push_back(r.body); });
  const HttpRequestId second = http.get("http://a/2", 2s, [&got](const HttpResult& r) {
    got.push_back(r.error ? httpErrorName(*r.error) : r.body);
  });
  ASSERT_EQ(http.openRequests().size(), 2u);
  EXPECT_EQ(http.request(first).url, "http://a/1");
  EXPECT_EQ(http.request(first).timeout, 2s);

  // Answered in the reverse of the order they were made, to show that callbacks run in the order
  // of the answers.
  http.fail(second, HttpError::TimedOut);
  http.reply(first, 200, "12,7,3,9");
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(http.openRequests().empty());
  http.poll();
  EXPECT_EQ(got, (std::vector<std::string>{"timed out", "12,7,3,9"}));
  // A request takes one answer; a second is a mistake in the test and is fatal.
  EXPECT_THROW(http.reply(first, 200, ""), FatalError);
}

TEST(FakeHttpClient, CancelledRequestNeverCallsBack) {
  FakeHttpClient http;
  int calls = 0;
  const HttpRequestId id = http.get("http://a/", 2s, [&calls](const HttpResult&) { ++calls; });
  // The answer is already queued when cancel is called, and cancel must still drop it.
  http.reply(id, 200, "late");
  EXPECT_TRUE(http.cancel(id));
  http.poll();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(http.request(id).cancelled);
  EXPECT_FALSE(http.cancel(id));
}

TEST(FakeHttpClient, DownloadWritesItsTargetOnlyOnSuccess) {
  std::string pattern = (fs::temp_directory_path() / "vt_fakehttp_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern afterwards holds the real folder name.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path target = fs::path(pattern) / "fbPic.png";

  FakeHttpClient http;
  std::vector<std::optional<HttpError>> results;
  const auto keep = [&results](const HttpResult& r) { results.push_back(r.error); };
  // The size limit is 4 bytes and inclusive: five bytes fail with TooLarge and four are written.
  // The 404 fails on its status, though its body would fit.
  http.reply(http.download("http://a/", target, 2s, 4, keep), 404, "gone");
  http.reply(http.download("http://a/", target, 2s, 4, keep), 200, "12345");
  http.poll();
  EXPECT_FALSE(fs::exists(target));
  http.reply(http.download("http://a/", target, 2s, 4, keep), 200, "1234");
  http.poll();
  EXPECT_EQ(results, (std::vector<std::optional<HttpError>>{HttpError::BadStatus,
                                                            HttpError::TooLarge, std::nullopt}));
  std::ostringstream written;
  written << std::ifstream(target, std::ios::binary).rdbuf();
  EXPECT_EQ(written.str(), "1234");
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace vt
