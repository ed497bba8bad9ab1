// Instruction pages: any text gives page lines or stops with a content error.
#include "base/fatal.h"
#include "fuzz_support.h"
#include "menus/instructionPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const vt::PageLine& line : vt::parsePage(vt::fuzz::asText(data, size))) {
      if (line.kind == vt::PageLine::Kind::IMAGE && (line.width < 0 || line.height < 0)) {
        vt::fuzz::finding("a picture of negative size");
      }
    }
  } catch (const vt::FatalError&) {
  }
  return 0;
}
