/*
 * Accepts an address only with a lower-case http or https scheme and something other than a slash
 * after it.
 */
#include "engine/platform.h"

#include <cctype>

namespace vt {

bool isWebAddress(const std::string& url) {
  std::string_view rest = url;
  if (rest.starts_with("https://")) {
    rest.remove_prefix(8);
  } else if (rest.starts_with("http://")) {
    rest.remove_prefix(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  // Spaces and control characters are refused anywhere.
  for (unsigned char c : url) {
    if (std::iscntrl(c) || std::isspace(c)) return false;
  }
  return true;
}

}  // namespace vt
