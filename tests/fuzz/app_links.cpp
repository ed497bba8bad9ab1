// App links: any text gives three fields or nothing, and a field never holds a separator.
#include "foundation/appLinks.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto link = vt::urlData(std::string(vt::fuzz::asText(data, size)));
  if (!link) return 0;
  for (const std::string* field : {&link->journey, &link->level, &link->game}) {
    if (field->find("--") != std::string::npos) vt::fuzz::finding("a link field holds a separator");
    if (field->size() > size) vt::fuzz::finding("a link field longer than the link");
  }
  return 0;
}
