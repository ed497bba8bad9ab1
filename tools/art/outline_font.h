#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "path.h"

struct stbtt_fontinfo;

namespace vt::art {

// A TrueType font read from a file, giving glyph outlines as paths.
class OutlineFont {
 public:
  explicit OutlineFont(const std::string& file);
  ~OutlineFont();
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  // The text's outline at an em size of `size` units, its baseline at y = 0 and its pen
  // starting at x = 0 (y grows downwards). Kerning between letters is applied.
  Path text(std::string_view text, double size) const;

  // The text's outline centred by its ink on (cx, cy).
  Path centred(std::string_view text, double size, double cx, double cy) const;

  // The text's outline scaled so that its ink is `height` high (and no wider than `maxWidth`),
  // centred by its ink on (cx, cy).
  Path fitted(std::string_view text, double height, double maxWidth, double cx, double cy) const;

 private:
  std::vector<unsigned char> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace vt::art
