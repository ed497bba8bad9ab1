#pragma once
// The real HTTP client on libcurl's multi interface. One client serves the whole program; its
// destruction cancels every request without calling back. No call waits on the network: host
// names are looked up by a resolver off the game's thread and handed to curl as addresses, so
// curl itself never looks a name up, and every call returns at once however slow the name
// server. A request's time-out runs from the moment it is made, look-up included. A GET follows
// redirects only on its own host; a download follows them to any http or https address.

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/curl/name_resolver.h"
#include "engine/http_client.h"

namespace vt {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr std::size_t kDefaultMaxReplyBytes = 1024 * 1024;

  // maxReplyBytes caps the body of a GET reply; a bigger reply fails with TooLarge.
  static constexpr int kMaxRedirects = 5;

  explicit CurlHttpClient(std::size_t maxReplyBytes = kDefaultMaxReplyBytes,
                          std::shared_ptr<NameResolver> resolver = systemResolver());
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

  // Answers of the resolver, waiting for the next poll; shared with look-ups that may outlive
  // the client.
  struct Mailbox {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::vector<std::string>>> answers;
  };

  HttpRequestId start(std::unique_ptr<Transfer> transfer, const std::string& url,
                      std::chrono::milliseconds timeout);
  // Sends the transfer to its address: a look-up first unless the host is numeric.
  void connect(Transfer& transfer);
  void launch(Transfer& transfer, const std::vector<std::string>& addresses);
  void fail(Transfer& transfer, HttpResult result);
  void takeAnswers();
  void expireLookUps();
  void collectFinished();
  bool followRedirect(Transfer& transfer);
  void deliver(HttpRequestId id);

  std::size_t maxReplyBytes_;
  std::shared_ptr<NameResolver> resolver_;
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  std::uint64_t nextLookUp_ = 1;
  std::map<std::uint64_t, HttpRequestId> lookUps_;
  HttpRequestId nextId_ = 1;
  bool polling_ = false;
  // Declared before the transfers so that it outlives them: each removes itself from it.
  std::unique_ptr<void, MultiDeleter> multi_;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
  std::deque<HttpRequestId> finished_;
};

}  // namespace vt
