#pragma once
// A scripted HttpClient: it records every request, and the test answers them by hand. Answers
// are delivered at the next poll(), as the real client does; a download answered with a 2xx
// status and a body within its cap writes the body to its target.

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/http_client.h"

namespace vt {

class FakeHttpClient : public HttpClient {
 public:
  struct Request {
    HttpRequestId id = 0;
    std::string url;
    std::chrono::milliseconds timeout{0};
    std::optional<std::filesystem::path> target;  // downloads only
    std::size_t maxBytes = 0;                     // downloads only
    bool answered = false;
    bool cancelled = false;
  };

  HttpRequestId get(const std::string& url, std::chrono::milliseconds timeout,
                    HttpCallback done) override;
  HttpRequestId download(const std::string& url, const std::filesystem::path& target,
                         std::chrono::milliseconds timeout, std::size_t maxBytes,
                         HttpCallback done) override;
  bool cancel(HttpRequestId id) override;
  void poll() override;

  // Every request so far, oldest first.
  const std::vector<Request>& requests() const { return requests_; }
  const Request& request(HttpRequestId id) const;
  // Requests neither answered nor cancelled, oldest first.
  std::vector<Request> openRequests() const;

  // The server answers with status and body.
  void reply(HttpRequestId id, long status, std::string body);
  // The request fails without a reply.
  void fail(HttpRequestId id, HttpError error);

 private:
  struct Answer {
    HttpRequestId id = 0;
    HttpResult result;
  };

  Request& openRequest(HttpRequestId id);
  HttpRequestId record(Request request, HttpCallback done);
  HttpResult settleDownload(const Request& request, HttpResult reply) const;

  HttpRequestId nextId_ = 1;
  std::vector<Request> requests_;
  std::map<HttpRequestId, HttpCallback> callbacks_;
  std::deque<Answer> answers_;
};

}  // namespace vt
