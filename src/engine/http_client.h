#pragma once
// HTTP GET and file download without blocking the frame: requests run in the background and
// poll(), called once per frame, delivers the finished ones to their callbacks on the caller's
// thread. Only http:// and https:// addresses are fetched, redirects included.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vt {

using HttpRequestId = std::uint64_t;

enum class HttpError {
  BadUrl,         // not an http:// or https:// address (or a redirect to one), or malformed
  ConnectFailed,  // host unknown or connection refused
  TimedOut,       // no complete reply within the time-out
  TooLarge,       // the reply is bigger than the cap
  BadStatus,      // a download answered with a status outside 200..299
  FileError,      // a download could not write or rename its file
  Failed,         // any other transport failure
};

const char* httpErrorName(HttpError error);

struct HttpResult {
  std::optional<HttpError> error;  // nothing when the request succeeded
  long status = 0;                 // the server's status, 0 when none arrived
  std::string body;                // the reply body of a GET; empty for downloads
  std::string detail;              // a readable reason for the debug log when it failed

  bool ok() const { return !error.has_value(); }
};

using HttpCallback = std::function<void(const HttpResult&)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // A GET whose reply, with any status, is delivered as status and body; a failure as an error.
  virtual HttpRequestId get(const std::string& url, std::chrono::milliseconds timeout,
                            HttpCallback done) = 0;

  // Downloads into a temporary file beside target and renames it over target only when the
  // status is 2xx and the body fits in maxBytes; otherwise target is left as it was.
  virtual HttpRequestId download(const std::string& url, const std::filesystem::path& target,
                                 std::chrono::milliseconds timeout, std::size_t maxBytes,
                                 HttpCallback done) = 0;

  // Stops a request; its callback is never called. False when it had already finished.
  virtual bool cancel(HttpRequestId id) = 0;

  // Delivers finished requests; never waits. Callbacks may start or cancel requests.
  virtual void poll() = 0;
};

// True for an address whose scheme is http or https, in any letter case.
bool isHttpUrl(const std::string& url);

}  // namespace vt
