/*
 * Gives each HttpError a short fixed phrase and tells whether an address starts with one of the
 * two schemes that may be fetched.
 */
#include "engine/http_client.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vt {

const char* httpErrorName(HttpError error) {
  switch (error) {
    case HttpError::BadUrl:
      return "bad url";
    case HttpError::ConnectFailed:
      return "connect failed";
    case HttpError::TimedOut:
      return "timed out";
    case HttpError::TooLarge:
      return "too large";
    case HttpError::BadStatus:
      return "bad status";
    case HttpError::FileError:
      return "file error";
    case HttpError::Failed:
      return "failed";
  }
  return "failed";
}

namespace {

// Only text is lowered, so prefix must be given in lower case. The size test comes first because
// std::equal reads prefix.size() characters from text.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char actual) {
           return std::tolower(static_cast<unsigned char>(actual)) == expected;
         });
}

}  // namespace

bool isHttpUrl(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

}  // namespace vt
