/*
 * Runs HTTP requests without blocking, each as a Transfer that transfers_ owns until it is
 * delivered or cancelled. get() and download() go through start() to connect(), which either
 * launches at once or asks the resolver for addresses. Resolver answers cross threads through the
 * locked mailbox, and poll() picks them up, launches those transfers, drives curl and collects
 * what has ended. A redirect sends the same transfer back through connect() or launch(), while any
 * other end puts its id in finished_. The callbacks run from deliver(), inside poll(), so nothing
 * progresses or is reported unless poll() is called regularly.
 */
#include "engine/curl/curl_http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "base/fatal.h"

namespace vt {

namespace {

constexpr std::size_t kMaxUrlLength = 8192;
using SteadyClock = std::chrono::steady_clock;

// A file created next to its target; commit() renames it over the target, anything else
// removes it, so a failed or cancelled download leaves nothing behind.
class TempFile {
 public:
  // The file sits in the target's own folder so that the later rename stays on one file system.
  // For "data/pic.png" the pattern is "data/.pic.png.XXXXXX", and mkstemp() overwrites the X's in
  // place, which is why the string must be writable.
  static std::optional<TempFile> beside(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (folder / hidden).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return std::nullopt;
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
      // fdopen() did not take the descriptor over, so it is closed here by hand and the file just
      // created is removed.
      close(fd);
      std::remove(pattern.c_str());
      return std::nullopt;
    }
    return TempFile(pattern, file);
  }

  // The source is left with an empty path and a null file, so its destructor does not delete the
  // file that has changed hands.
  TempFile(TempFile&& other) noexcept
      : path_(std::exchange(other.path_, {})), file_(std::exchange(other.file_, nullptr)) {}
  TempFile& operator=(TempFile&& other) noexcept {
    if (this != &other) {
      discard();
      path_ = std::exchange(other.path_, {});
      file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
  }
  ~TempFile() { discard(); }

  bool write(const char* data, std::size_t size) {
    return std::fwrite(data, 1, size, file_) == size;
  }

  // Flushes to disk and renames over target; on any failure the temporary file is removed.
  bool commit(const std::filesystem::path& target) {
    // Data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    bool ok = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    // fclose() stands to the left of && so that the stream is closed even when flushing has
    // failed. A close error also counts as a failed download.
    ok = std::fclose(std::exchange(file_, nullptr)) == 0 && ok;
    std::error_code error;
    if (ok) std::filesystem::rename(path_, target, error);
    if (!ok || error) {
      discard();
      return false;
    }
    // With the path empty the destructor has nothing left to remove, since the file now lives
    // under its target name.
    path_.clear();
    return true;
  }

 private:
  TempFile(std::filesystem::path path, std::FILE* file) : path_(std::move(path)), file_(file) {}

  void discard() {
    if (file_ != nullptr) std::fclose(std::exchange(file_, nullptr));
    if (!path_.empty()) {
      std::error_code ignored;
      std::filesystem::remove(std::exchange(path_, {}), ignored);
    }
  }

  std::filesystem::path path_;
  std::FILE* file_;
};

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

bool acceptableUrl(const std::string& url) {
  return isHttpUrl(url) && url.size() <= kMaxUrlLength;
}

bool is2xx(long status) {
  return status >= 200 && status <= 299;
}

HttpResult failure(HttpError error, std::string detail, long status = 0) {
  HttpResult result;
  result.error = error;
  result.status = status;
  result.detail = std::move(detail);
  return result;
}

// Reduces curl's codes to the client's own errors; any code not listed becomes Failed. finish()
// asks this last, after the causes that the transfer noted for itself.
HttpError errorFor(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::TimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpError::ConnectFailed;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpError::BadUrl;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::TooLarge;
    default:
      return HttpError::Failed;
  }
}

bool is3xx(long status) {
  return status >= 300 && status <= 399;
}

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The parts of an address that a look-up and curl's address table need.
struct Endpoint {
  std::string scheme;
  std::string host;  // IPv6 literals keep their brackets
  std::string port;
};

std::optional<Endpoint> endpointOf(const std::string& url) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) return std::nullopt;
  std::optional<Endpoint> result;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    // These start as null because a failed curl_url_get() may leave later ones unset, and
    // curl_free() accepts null.
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    // CURLU_DEFAULT_PORT fills in the scheme's port when the address has none, such as 443 for
    // https. The look-up entry built in launch() needs a port in every case.
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      result = Endpoint{scheme, host, port};
      // Host names ignore case, so lowering them lets followRedirect() compare hosts with a plain
      // string comparison.
      std::transform(result->host.begin(), result->host.end(), result->host.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parsed);
  return result;
}

// A numeric host needs no look-up: connect() launches it straight away with an empty address list.
// Brackets are taken as the mark of an IPv6 literal, and anything else must parse as dotted IPv4.
bool numericHost(const std::string& host) {
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') return true;
  in_addr v4{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1;
}

}  // namespace

void CurlHttpClient::MultiDeleter::operator()(void* multi) const {
  curl_multi_cleanup(multi);
}

// One request: its easy handle, where its body goes, and what went wrong while receiving it.
struct CurlHttpClient::Transfer {
  HttpRequestId id = 0;
  HttpCallback done;
  std::unique_ptr<CURL, EasyDeleter> easy;
  CURLM* multi = nullptr;  // set while the handle is in the multi stack
  std::size_t maxBytes = 0;
  std::size_t received = 0;
  std::string body;
  std::optional<TempFile> file;  // downloads only
  std::filesystem::path target;
  std::optional<HttpResult> early;  // failed before it could start
  std::string url;
  Endpoint endpoint;
  std::vector<std::string> addresses;  // of endpoint.host, once looked up
  std::unique_ptr<curl_slist, SlistDeleter> resolved;
  // Set once in start() and left alone by redirects, so the look-ups and all legs share one time
  // allowance.
  SteadyClock::time_point deadline;
  bool sameHostOnly = false;  // a GET: redirects may not leave the host
  int redirects = 0;
  bool lookingUp = false;
  CURLcode code = CURLE_OK;
  bool tooLarge = false;
  bool badStatus = false;
  bool writeFailed = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // configure() gives curl the address of this object and of errorText, so a transfer must stay
  // where it is; it is neither copied nor moved, just its owning pointer is.
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // A handle has to leave the multi stack before it is cleaned up, and the easy member is
    // cleaned up right after this body. cancel() and deliver() rely on this and simply destroy the
    // transfer.
    if (multi != nullptr) curl_multi_remove_handle(multi, easy.get());
  }

  long status() const {
    // Stays 0 when no response code has arrived, which is what a failed connection reports.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<Transfer*>(self)->take(data, size * count);
  }

  // Returning less than size makes curl abort the transfer.
  std::size_t take(const char* data, std::size_t size) {
    if (size == 0) return 0;
    // The bytes are reported as taken although they are dropped; a smaller count would abort the
    // transfer before followRedirect() could look at it.
    if (is3xx(status())) return size;  // a redirect's own page is never kept
    if (file && !is2xx(status())) {
      badStatus = true;  // an error page is never written to the file
      return 0;
    }
    // Subtracting avoids an overflow in received + size, and received never exceeds maxBytes here.
    // With a cap of 100 and 90 received, a piece of 10 still fits and one of 11 is refused whole.
    if (size > maxBytes - received) {
      tooLarge = true;
      return 0;
    }
    received += size;
    if (file) {
      if (!file->write(data, size)) {
        writeFailed = true;
        return 0;
      }
    } else {
      body.append(data, size);
    }
    return size;
  }

  // Turns the ended transfer into its result. The flags set by take() are checked before the curl
  // code, because an abort from take() reaches curl as a mere write error and the real cause would
  // be lost.
  HttpResult finish() {
    const long status = this->status();
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      return failure(HttpError::TooLarge,
                     "reply larger than " + std::to_string(maxBytes) + " bytes", status);
    }
    if (badStatus) return failure(HttpError::BadStatus, "status " + std::to_string(status), status);
    if (writeFailed) return failure(HttpError::FileError, "cannot write the download", status);
    if (code != CURLE_OK) {
      std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
      return failure(errorFor(code), std::move(detail), status);
    }
    HttpResult result;
    result.status = status;
    if (file) {
      // take() sees the status only when a body arrives, so an error reply with an empty body, or
      // a 3xx that was not followed, is caught here. A GET has no such check: a 404 comes back
      // with its status and body.
      if (!is2xx(status)) {
        return failure(HttpError::BadStatus, "status " + std::to_string(status), status);
      }
      const bool renamed = file->commit(target);
      // Destroying the file object here is harmless after a successful commit, as it then holds
      // neither a stream nor a path.
      file.reset();
      if (!renamed) return failure(HttpError::FileError, "cannot rename the download", status);
    } else {
      result.body = std::move(body);
    }
    return result;
  }

  // Sets the handle up; false when curl refuses any option.
  bool configure(std::chrono::milliseconds timeout) {
    // On a redirect the previous leg's handle is still in the multi stack and must come out before
    // reset() destroys it. Each leg starts on a fresh handle, so no option or state carries over.
    if (multi != nullptr) {
      curl_multi_remove_handle(multi, easy.get());
      multi = nullptr;
    }
    easy.reset(curl_easy_init());
    if (!easy) return false;
    CURL* handle = easy.get();
    bool ok = curl_easy_setopt(handle, CURLOPT_URL, url.c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
    ok = ok && curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
    const long schemes = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    ok = ok && curl_easy_setopt(handle, CURLOPT_PROTOCOLS, schemes) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS, schemes) == CURLE_OK;
#endif
    // Redirects are followed here, not by curl, so that every host is looked up off the thread.
    ok = ok && curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    // This list makes curl use the addresses already found. curl does not copy it, so the transfer
    // keeps it in resolved.
    if (resolved) ok = ok && curl_easy_setopt(handle, CURLOPT_RESOLVE, resolved.get()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075700
    // Should curl ever look a name up itself (a proxy), its clean-up does not wait for it.
    ok = ok && curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK;
#endif
    // curl reads a time-out of 0 as no limit, so the caller must pass at least 1 ms; launch()
    // checks this.
    ok = ok && curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())) ==
                   CURLE_OK;
    // Keeps curl from using signals for its time-outs, which do not go well with the resolver's
    // threads.
    ok = ok && curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // Refuses at once a reply whose announced length is over the cap; take() checks the rest.
    ok = ok && curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(maxBytes)) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::onData) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_WRITEDATA, static_cast<void*>(this)) == CURLE_OK;
    // collectFinished() gets from a finished easy handle back to its transfer through this
    // pointer.
    ok = ok && curl_easy_setopt(handle, CURLOPT_PRIVATE, static_cast<void*>(this)) == CURLE_OK;
    ok = ok && curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK;
    return ok;
  }
};

CurlHttpClient::CurlHttpClient(std::size_t maxReplyBytes, std::shared_ptr<NameResolver> resolver)
    : maxReplyBytes_(maxReplyBytes), resolver_(std::move(resolver)) {
  if (maxReplyBytes == 0) fatal("CurlHttpClient: the reply cap must be above 0");
  if (!resolver_) fatal("CurlHttpClient: a name resolver is needed");
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) fatal("CurlHttpClient: curl init failed");
  multi_.reset(curl_multi_init());
  if (!multi_) {
    curl_global_cleanup();
    fatal("CurlHttpClient: curl multi init failed");
  }
}

CurlHttpClient::~CurlHttpClient() {
  // The order matters: transfers take their handles out of the multi stack, then the stack goes,
  // then curl's global state. A look-up still running holds its own share of the mailbox and can
  // post there afterwards.
  transfers_.clear();
  multi_.reset();
  curl_global_cleanup();
}

HttpRequestId CurlHttpClient::get(const std::string& url, std::chrono::milliseconds timeout,
                                  HttpCallback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxBytes = maxReplyBytes_;
  transfer->sameHostOnly = true;
  return start(std::move(transfer), url, timeout);
}

HttpRequestId CurlHttpClient::download(const std::string& url, const std::filesystem::path& target,
                                       std::chrono::milliseconds timeout, std::size_t maxBytes,
                                       HttpCallback done) {
  if (target.filename().empty()) fatal("CurlHttpClient: a download needs a file name");
  if (maxBytes == 0) fatal("CurlHttpClient: a download needs a size cap above 0");
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxBytes = maxBytes;
  transfer->target = target;
  // Only an acceptable address gets a file, so a refused one never touches the folder.
  if (acceptableUrl(url)) {
    // Created before the request starts, so a folder that cannot be written to fails the download
    // without any network traffic.
    transfer->file = TempFile::beside(target);
    if (!transfer->file) {
      transfer->early = failure(HttpError::FileError,
                                "cannot create a file beside " + target.filename().string());
    }
  }
  return start(std::move(transfer), url, timeout);
}

HttpRequestId CurlHttpClient::start(std::unique_ptr<Transfer> transfer, const std::string& url,
                                    std::chrono::milliseconds timeout) {
  if (timeout.count() <= 0) fatal("CurlHttpClient: the time-out must be above 0");
  const HttpRequestId id = nextId_++;
  transfer->id = id;
  transfer->url = url;
  transfer->deadline = SteadyClock::now() + timeout;
  // The map takes over the pointer, not the object, so this reference stays valid after the move.
  Transfer& t = *transfer;
  // Registered before connect(), because fail() and the look-up answers refer to a transfer by its
  // id.
  transfers_.emplace(id, std::move(transfer));
  if (!t.early) {
    if (!acceptableUrl(url)) {
      t.early = failure(HttpError::BadUrl, "not an http or https address");
    } else if (const auto endpoint = endpointOf(url); !endpoint || endpoint->host.empty()) {
      t.early = failure(HttpError::BadUrl, "malformed address");
    } else {
      t.endpoint = *endpoint;
      connect(t);
    }
  }
  // An early failure is still delivered by poll(), like every other reply.
  if (t.early) finished_.push_back(id);
  return id;
}

void CurlHttpClient::connect(Transfer& transfer) {
  if (numericHost(transfer.endpoint.host)) {
    launch(transfer, {});
    return;
  }
  // The number belongs to this look-up, not to the request, as one request may need several when
  // redirects change host.
  const std::uint64_t lookUp = nextLookUp_++;
  lookUps_.emplace(lookUp, transfer.id);
  transfer.lookingUp = true;
  resolver_->resolve(transfer.endpoint.host,
                     [lookUp, mailbox = mailbox_](std::vector<std::string> addresses) {
                       const std::lock_guard lock(mailbox->mutex);
                       mailbox->answers.emplace_back(lookUp, std::move(addresses));
                     });
}

// Hands the transfer to curl with the host's addresses, for what is left of its time.
void CurlHttpClient::launch(Transfer& transfer, const std::vector<std::string>& addresses) {
  transfer.lookingUp = false;
  transfer.addresses = addresses;
  transfer.resolved.reset();
  if (!addresses.empty()) {
    // Builds curl's "host:port:address,address" form, for example "example.com:443:first,second".
    // The port is part of the match, so the entry is rebuilt for each leg. A numeric host has no
    // addresses and gets no entry.
    std::string entry = transfer.endpoint.host + ":" + transfer.endpoint.port + ":";
    for (std::size_t i = 0; i < addresses.size(); ++i) entry += (i ? "," : "") + addresses[i];
    transfer.resolved.reset(curl_slist_append(nullptr, entry.c_str()));
  }
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - SteadyClock::now());
  // The cast drops fractions, so 0.4 ms left becomes 0 and counts as timed out instead of
  // switching curl's limit off.
  if (left.count() <= 0) {
    fail(transfer, failure(HttpError::TimedOut, "no reply within the time-out"));
  } else if (!transfer.configure(left)) {
    fail(transfer, failure(HttpError::Failed, "curl refused the request options"));
  } else if (curl_multi_add_handle(multi_.get(), transfer.easy.get()) != CURLM_OK) {
    fail(transfer, failure(HttpError::Failed, "curl refused the request"));
  } else {
    // Set only once the handle has really been added, since the destructor and fail() take it as a
    // sign that there is something to remove.
    transfer.multi = multi_.get();
  }
}

// Ends a transfer without calling back: the handle stops, the result waits in early, and deliver()
// hands it over instead of calling finish().
void CurlHttpClient::fail(Transfer& transfer, HttpResult result) {
  transfer.lookingUp = false;
  if (transfer.multi != nullptr) {
    curl_multi_remove_handle(transfer.multi, transfer.easy.get());
    transfer.multi = nullptr;
  }
  transfer.early = std::move(result);
  finished_.push_back(transfer.id);
}

// Destroying the transfer stops curl's work on it and removes an unfinished download. Its id may
// remain in lookUps_ or finished_, where takeAnswers() and deliver() skip it. Returns false for an
// unknown id and for one whose callback has begun.
bool CurlHttpClient::cancel(HttpRequestId id) {
  return transfers_.erase(id) > 0;
}

void CurlHttpClient::poll() {
  if (polling_) fatal("CurlHttpClient: poll() called from one of its callbacks");
  polling_ = true;
  // Clears the flag on every way out, including an exception thrown by a callback.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{polling_};

  // Answers come first, so a host just resolved is launched and gets its first work from
  // curl_multi_perform() in this same poll.
  takeAnswers();
  expireLookUps();
  int running = 0;
  curl_multi_perform(multi_.get(), &running);
  collectFinished();
  // Requests that callbacks start now wait for the next poll.
  for (std::size_t due = finished_.size(); due > 0 && !finished_.empty(); --due) {
    const HttpRequestId id = finished_.front();
    finished_.pop_front();
    deliver(id);
  }
}

void CurlHttpClient::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    auto* transfer = reinterpret_cast<Transfer*>(owner);
    // Copied before followRedirect(), which can remove or destroy the handle; the message is not
    // valid after that.
    transfer->code = message->data.result;
    if (transfer->code == CURLE_OK && followRedirect(*transfer)) continue;
    // The handle stays in the multi stack until deliver() destroys the transfer, because finish()
    // still reads the status from it.
    finished_.push_back(transfer->id);
  }
}

void CurlHttpClient::takeAnswers() {
  std::vector<std::pair<std::uint64_t, std::vector<std::string>>> answers;
  {
    const std::lock_guard lock(mailbox_->mutex);
    // Swapping keeps the lock short, so resolver threads do not wait while the transfers are
    // launched below.
    answers.swap(mailbox_->answers);
  }
  for (auto& [lookUp, addresses] : answers) {
    const auto asked = lookUps_.find(lookUp);
    if (asked == lookUps_.end()) continue;
    const HttpRequestId id = asked->second;
    lookUps_.erase(asked);
    const auto found = transfers_.find(id);
    if (found == transfers_.end() || !found->second->lookingUp) continue;  // cancelled
    Transfer& transfer = *found->second;
    if (addresses.empty()) {
      fail(transfer,
           failure(HttpError::ConnectFailed, "cannot resolve host name " + transfer.endpoint.host));
    } else {
      launch(transfer, addresses);
    }
  }
}

// A look-up that has not answered by the request's deadline ends the request; the look-up's
// late answer is dropped.
void CurlHttpClient::expireLookUps() {
  const auto now = SteadyClock::now();
  // fail() changes the transfer and finished_ but not transfers_, so the iteration stays valid.
  // Launched transfers are skipped, as curl applies their time-out itself.
  for (auto& [id, transfer] : transfers_) {
    if (transfer->lookingUp && now >= transfer->deadline) {
      fail(*transfer, failure(HttpError::TimedOut, "no reply within the time-out (name look-up)"));
    }
  }
}

// Starts the next leg of a redirect; false when the reply is not one to follow (it is then
// delivered, or refused, as it stands).
bool CurlHttpClient::followRedirect(Transfer& transfer) {
  if (!is3xx(transfer.status())) return false;
  char* location = nullptr;
  // With following switched off, curl reports here the absolute address it would have gone to, or
  // null when the reply names none.
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
  if (location == nullptr) return false;
  // Copied because the text belongs to the easy handle, which configure() replaces.
  const std::string next = location;
  const auto endpoint = endpointOf(next);
  if (!acceptableUrl(next) || !endpoint || endpoint->host.empty()) {
    fail(transfer, failure(HttpError::BadUrl, "redirect to a non-http address refused"));
    return true;
  }
  // Only the host is compared, so a GET may still move to another port or from http to https.
  if (transfer.sameHostOnly && endpoint->host != transfer.endpoint.host) {
    fail(transfer, failure(HttpError::BadUrl, "redirect to another host refused"));
    return true;
  }
  // Five redirects are followed; the sixth makes the counter 6 and ends the request.
  if (++transfer.redirects > kMaxRedirects) {
    fail(transfer, failure(HttpError::Failed, "too many redirects"));
    return true;
  }
  const bool sameHost = endpoint->host == transfer.endpoint.host;
  const std::vector<std::string> addresses = transfer.addresses;
  transfer.url = next;
  transfer.endpoint = *endpoint;
  transfer.body.clear();
  transfer.received = 0;
  // The addresses already found serve again on the same host, which saves a look-up. For a numeric
  // host the list is empty by nature.
  if (sameHost && (!addresses.empty() || numericHost(endpoint->host))) {
    launch(transfer, addresses);
  } else {
    // The old leg has to leave the multi stack now, as configure() will not run until the look-up
    // is answered.
    if (transfer.multi != nullptr) {
      curl_multi_remove_handle(transfer.multi, transfer.easy.get());
      transfer.multi = nullptr;
    }
    connect(transfer);
  }
  return true;
}

void CurlHttpClient::deliver(HttpRequestId id) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;  // cancelled after it finished
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  // Taken out of the map before the callback runs, so the callback may start or cancel requests
  // freely and runs at most once for each id.
  transfers_.erase(found);
  const HttpResult result = transfer->early ? std::move(*transfer->early) : transfer->finish();
  const HttpCallback done = std::move(transfer->done);
  // Frees the handle and any leftover temporary file before the callback, which therefore finds
  // the folder in its final state.
  transfer.reset();
  if (done) done(result);
}

}  // namespace vt
