/*
 * Resolves host names with getaddrinfo(), one thread for each request, and passes the numeric
 * addresses to the callback on that thread.
 */
#include "engine/curl/name_resolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <thread>

namespace vt {

namespace {

std::vector<std::string> lookUp(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo() may list the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::vector<std::string> addresses;
  // A failed look-up gives an empty list, which the client reports as a connection failure.
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a->ai_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, text,
                sizeof text);
      addresses.emplace_back(text);
    } else if (a->ai_family == AF_INET6) {
      inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr, text,
                sizeof text);
      // The brackets keep the colons of an IPv6 address apart from those in curl's
      // host:port:address entry.
      addresses.push_back(std::string("[").append(text).append("]"));
    }
  }
  freeaddrinfo(found);
  return addresses;
}

class SystemResolver : public NameResolver {
 public:
  // The thread takes its own copy of host, since the caller's string may be gone before the
  // look-up ends.
  void resolve(const std::string& host, Done done) override {
    // Detached: a look-up that hangs must not hold whoever waits to end.
    std::thread([host, done = std::move(done)] { done(lookUp(host)); }).detach();
  }
};

}  // namespace

std::shared_ptr<NameResolver> systemResolver() {
  return std::make_shared<SystemResolver>();
}

}  // namespace vt
