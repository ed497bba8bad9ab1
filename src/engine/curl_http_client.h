#pragma once
// The real HTTP client on libcurl's multi interface. One client serves the whole program; its
// destruction cancels every request without calling back.

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/http_client.h"

namespace vt {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr std::size_t kDefaultMaxReplyBytes = 1024 * 1024;

  // maxReplyBytes caps the body of a GET reply; a bigger reply fails with TooLarge.
  explicit CurlHttpClient(std::size_t maxReplyBytes = kDefaultMaxReplyBytes);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId get(const std::string& url, std::chrono::milliseconds timeout,
                    HttpCallback done) override;
  HttpRequestId download(const std::string& url, const std::filesystem::path& target,
                         std::chrono::milliseconds timeout, std::size_t maxBytes,
                         HttpCallback done) override;
  bool cancel(HttpRequestId id) override;
  void poll() override;

 private:
  struct Transfer;
  struct MultiDeleter {
    void operator()(void* multi) const;
  };

  HttpRequestId start(std::unique_ptr<Transfer> transfer, const std::string& url,
                      std::chrono::milliseconds timeout);
  void collectFinished();
  void deliver(HttpRequestId id);

  std::size_t maxReplyBytes_;
  HttpRequestId nextId_ = 1;
  bool polling_ = false;
  // Declared before the transfers so that it outlives them: each removes itself from it.
  std::unique_ptr<void, MultiDeleter> multi_;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::deque<HttpRequestId> finished_;
};

}  // namespace vt
