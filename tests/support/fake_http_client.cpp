/*
 * Plays out HTTP exchanges without a network: get and download record a request, the test queues
 * its outcome with reply or fail, and poll hands it to the callback. Records stay in requests_ for
 * good, with id n at index n - 1, while a callback stays in callbacks_ only until it is delivered
 * or cancelled.
 */
#include "support/fake_http_client.h"

#include <fstream>

#include "base/fatal.h"

namespace vt {

HttpRequestId FakeHttpClient::get(const std::string& url, std::chrono::milliseconds timeout,
                                  HttpCallback done) {
  Request request;
  request.url = url;
  request.timeout = timeout;
  return record(std::move(request), std::move(done));
}

HttpRequestId FakeHttpClient::download(const std::string& url, const std::filesystem::path& target,
                                       std::chrono::milliseconds timeout, std::size_t maxBytes,
                                       HttpCallback done) {
  Request request;
  request.url = url;
  request.timeout = timeout;
  request.target = target;
  request.maxBytes = maxBytes;
  return record(std::move(request), std::move(done));
}

HttpRequestId FakeHttpClient::record(Request request, HttpCallback done) {
  request.id = nextId_++;
  callbacks_.emplace(request.id, std::move(done));
  requests_.push_back(std::move(request));
  return requests_.back().id;
}

bool FakeHttpClient::cancel(HttpRequestId id) {
  // A missing callback covers unknown ids, delivered requests and repeated cancels. An answered
  // request can still be cancelled until poll reaches it.
  if (callbacks_.erase(id) == 0) return false;
  Request& request = requests_.at(id - 1);
  request.cancelled = true;
  return true;
}

void FakeHttpClient::poll() {
  // Answers given by callbacks during this poll wait for the next one.
  for (std::size_t due = answers_.size(); due > 0 && !answers_.empty(); --due) {
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    const auto found = callbacks_.find(answer.id);
    if (found == callbacks_.end()) continue;  // cancelled after it was answered
    const HttpCallback done = std::move(found->second);
    // Erased before the call, so a callback that cancels its own request gets false.
    callbacks_.erase(found);
    const Request& request = requests_.at(answer.id - 1);
    // A download's file is written here, at delivery, so one cancelled after its reply leaves no
    // file. The result is complete before the callback runs, which may add to requests_ and
    // invalidate the reference.
    const HttpResult result =
        request.target ? settleDownload(request, std::move(answer.result)) : answer.result;
    if (done) done(result);
  }
}

HttpResult FakeHttpClient::settleDownload(const Request& request, HttpResult reply) const {
  // A failure set by the test passes unchanged; otherwise the result is rebuilt without the body,
  // keeping the status even on an error.
  if (reply.error) return reply;
  HttpResult result;
  result.status = reply.status;
  if (reply.status < 200 || reply.status > 299) {
    result.error = HttpError::BadStatus;
  } else if (reply.body.size() > request.maxBytes) {
    // The limit is inclusive: with maxBytes 10, a body of 10 bytes is written and one of 11 is
    // refused.
    result.error = HttpError::TooLarge;
  } else {
    std::ofstream file(*request.target, std::ios::binary | std::ios::trunc);
    file.write(reply.body.data(), static_cast<std::streamsize>(reply.body.size()));
    // Flushing pushes buffered bytes out, so a failed open or write shows up in this one check.
    if (!file.flush()) result.error = HttpError::FileError;
  }
  return result;
}

const FakeHttpClient::Request& FakeHttpClient::request(HttpRequestId id) const {
  if (id == 0 || id > requests_.size()) fatal("FakeHttpClient: no request " + std::to_string(id));
  return requests_[id - 1];
}

std::vector<FakeHttpClient::Request> FakeHttpClient::openRequests() const {
  std::vector<Request> open;
  for (const Request& request : requests_) {
    if (!request.answered && !request.cancelled) open.push_back(request);
  }
  return open;
}

FakeHttpClient::Request& FakeHttpClient::openRequest(HttpRequestId id) {
  const Request& found = request(id);
  // A request counts as answered from reply or fail on, not from delivery, so a second answer is
  // fatal even before poll.
  if (found.answered || found.cancelled) {
    fatal("FakeHttpClient: request " + std::to_string(id) + " is not open");
  }
  return requests_[id - 1];
}

void FakeHttpClient::reply(HttpRequestId id, long status, std::string body) {
  openRequest(id).answered = true;
  HttpResult result;
  result.status = status;
  result.body = std::move(body);
  answers_.push_back({id, std::move(result)});
}

void FakeHttpClient::fail(HttpRequestId id, HttpError error) {
  openRequest(id).answered = true;
  HttpResult result;
  result.error = error;
  result.detail = httpErrorName(error);
  answers_.push_back({id, std::move(result)});
}

}  // namespace vt
