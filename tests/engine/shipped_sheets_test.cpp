// The shipped sprite sheets through the engine: every 1x frame, mapped onto the variant picture
// that each content scale picks, lands exactly on that variant's own rectangle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content_area.h"
#include "engine/headless/headless.h"
#include "engine/image_sheet.h"
#include "engine/pictures.h"

namespace vt {
namespace {

const std::filesystem::path kSheets = std::filesystem::path(VT_SOURCE_RESOURCES) / "image_sheets";

// A file that cannot be opened leaves the text empty, and parse then gets that empty text.
SheetDescriptor readDescriptor(const std::string& name) {
  std::ifstream in(kSheets / (name + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return SheetDescriptor::parse(text.str(), name);
}

TEST(ShippedSheets, OneXFramesMapOntoEveryVariantPictureExactly) {
  // Only this one descriptor decides the skip: a folder that has it but lacks another sheet still
  // runs the test.
  if (!std::filesystem::exists(kSheets / "on_screen.json")) GTEST_SKIP() << "no sheets yet";
  const char* sheets[] = {"green_letter_tiles", "grid_squares", "instructions",
                          "on_screen",          "vt_man",       "vt_man_extra",
                          "yellow_letter_tiles"};
  // Scale 1.0 has an empty suffix, so there the plain descriptor is compared with its own sheet.
  const std::pair<double, const char*> scales[] = {
      {1.0, ""}, {1.5, "@1_5x"}, {2.0, "@2_0x"}, {3.0, "@3_0x"}, {4.0, "@4_0x"}};
  HeadlessPictures backend;
  for (const char* name : sheets) {
    const SheetDescriptor plain = readDescriptor(name);
    for (const auto& [scale, suffix] : scales) {
      SCOPED_TRACE(std::string(name) + suffix);
      Pictures pictures(backend, scale);
      // The 1x descriptor and the 1x picture path go in at every scale; picking the variant is
      // left to Pictures, which knows the scale from its constructor.
      const auto sheet =
          pictures.loadSheet(plain.getSheet(), (kSheets / (std::string(name) + ".png")).string());
      ASSERT_TRUE(sheet);
      const SheetDescriptor scaled = readDescriptor(std::string(name) + suffix);
      // Asserted, not expected, because the loop below indexes the variant's frames by the sheet's
      // count.
      ASSERT_EQ(scaled.getSheet().frames.size(), sheet->frameCount());
      for (int i = 1; i <= static_cast<int>(sheet->frameCount()); ++i) {
        // region() counts frames from 1 and the descriptor's vector from 0.
        const SheetFrame& f = scaled.getSheet().frames[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(sheet->region(i)->source,
                  (Box{double(f.x), double(f.y), double(f.width), double(f.height)}))
            << "frame " << i;
      }
    }
  }
}

}  // namespace
}  // namespace vt
