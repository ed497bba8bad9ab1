#pragma once
// Packed pictures and their descriptors. A descriptor lists the frame rectangles of the plain
// (1x) picture, indexed from 1, and maps frame names to indices. An image sheet joins the frames
// to a loaded picture, which may be a scaled variant: the 1x rectangles are mapped onto it by
// the ratio of its size to the 1x content size.
//
// Descriptor file (JSON):
//   {"sheet": {"frames": [{"x":2,"y":2,"width":48,"height":48}, ...],
//              "sheetContentWidth": 328, "sheetContentHeight": 252},
//    "frameIndex": {"G_A": 1, ...}}
// A trimmed frame adds "sourceX", "sourceY" (its offset inside the untrimmed artwork) and
// "sourceWidth", "sourceHeight" (the untrimmed size).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace vt {

// A picture as the backend loaded it.
struct Picture {
  TextureId texture = 0;
  int width = 0;  // pixels
  int height = 0;
  bool operator==(const Picture&) const = default;
};

// What an image draws: `source` pixels of a texture, placed at `placed` inside an untrimmed
// box of `fullWidth` x `fullHeight` (1x units); an image stretches that box to its size.
struct PictureRegion {
  TextureId texture = 0;
  Box source;
  double fullWidth = 0;
  double fullHeight = 0;
  Box placed;
};

PictureRegion wholePicture(const Picture& picture);

struct FrameTrim {
  int sourceX = 0;
  int sourceY = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
  bool operator==(const FrameTrim&) const = default;
};

struct SheetFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::optional<FrameTrim> trim;
  bool operator==(const SheetFrame&) const = default;
  // The untrimmed size: the trim's, else the rectangle's.
  int fullWidth() const { return trim ? trim->sourceWidth : width; }
  int fullHeight() const { return trim ? trim->sourceHeight : height; }
};

struct SheetOptions {
  std::vector<SheetFrame> frames;
  int sheetContentWidth = 0;
  int sheetContentHeight = 0;
};

class SheetDescriptor {
 public:
  // Parses a descriptor; a malformed one is fatal, naming `source`.
  static SheetDescriptor parse(const std::string& json, const std::string& source);

  const SheetOptions& getSheet() const { return sheet_; }
  std::optional<int> getFrameIndex(const std::string& name) const;
  const std::map<std::string, int>& frameIndex() const { return frameIndex_; }

 private:
  SheetOptions sheet_;
  std::map<std::string, int> frameIndex_;
};

class ImageSheet {
 public:
  ImageSheet(SheetOptions options, Picture picture);

  std::size_t frameCount() const { return options_.frames.size(); }
  const SheetOptions& options() const { return options_; }
  const Picture& picture() const { return picture_; }
  // The frame at a 1-based index, or nothing outside the sheet.
  std::optional<SheetFrame> frame(int index) const;
  std::optional<PictureRegion> region(int index) const;

 private:
  SheetOptions options_;
  Picture picture_;
  double ratioX_ = 1;
  double ratioY_ = 1;
};

}  // namespace vt
