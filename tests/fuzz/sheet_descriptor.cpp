// Sheet descriptors (the sprite sheets and the tile font's glyphs): any text parses or stops
// with a content error, and every frame it names has an index.
#include "base/fatal.h"
#include "engine/image_sheet.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const vt::SheetDescriptor descriptor =
        vt::SheetDescriptor::parse(std::string(vt::fuzz::asText(data, size)), "fuzz.json");
    for (const auto& [name, index] : descriptor.frameIndex()) {
      if (descriptor.getFrameIndex(name) != index) vt::fuzz::finding("a frame without its index");
    }
  } catch (const vt::FatalError&) {
  }
  return 0;
}
