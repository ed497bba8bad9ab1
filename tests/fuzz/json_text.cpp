// The quick JSON reader of the catalogue and the documents files against the full parser: for
// any text both give the same value, kinds of numbers included, or both give a discarded value.
#include <nlohmann/json.hpp>

#include "foundation/files.h"
#include "fuzz_support.h"

namespace {

// The same value, and the same kind of value at every node (an unsigned and a signed 1 differ).
bool same(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_discarded()) return true;  // a discarded value never compares equal, even to itself
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt) {
      if (it.key() != jt.key() || !same(*it, *jt)) return false;
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!same(a[i], b[i])) return false;
    }
    return true;
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vt::fuzz::asText(data, size);
  const nlohmann::json quick = vt::parseJsonText(text);
  const nlohmann::json full = nlohmann::json::parse(text, nullptr, false);
  if (!same(quick, full)) vt::fuzz::finding("the quick JSON reader and the full parser differ");
  return 0;
}
