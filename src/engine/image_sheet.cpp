/*
 * Reads sheet descriptors from JSON and turns 1-based frame indices into regions of a loaded
 * picture. Parsing checks every field it reads and ends in a fatal error at the first bad one, so
 * a descriptor that comes back is complete. ImageSheet works out its pixel ratios once, in the
 * constructor, and region() applies them to the frame rectangle while leaving the placement in 1x
 * units.
 */
#include "engine/image_sheet.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/fatal.h"

namespace vt {

namespace {

// Callers rely on this not returning: the lines after a failed check use the value that was just
// tested.
[[noreturn]] void bad(const std::string& source, const std::string& why) {
  fatal("Bad image sheet descriptor (" + source + "): " + why);
}

// Both ends of the range 0 to 1,000,000 are allowed. The value is tested as long long first, so
// the final conversion to int cannot overflow.
int wholeNumber(const nlohmann::json& object, const char* key, const std::string& source,
                bool required = true) {
  const auto found = object.find(key);
  if (found == object.end()) {
    if (required) bad(source, std::string("missing ") + key);
    return 0;
  }
  if (!found->is_number_integer() || found->get<long long>() < 0 ||
      found->get<long long>() > 1'000'000) {
    bad(source, std::string(key) + " is not a whole number from 0");
  }
  return found->get<int>();
}

SheetFrame parseFrame(const nlohmann::json& f, const std::string& source) {
  if (!f.is_object()) bad(source, "a frame is not an object");
  SheetFrame frame{wholeNumber(f, "x", source),
                   wholeNumber(f, "y", source),
                   wholeNumber(f, "width", source),
                   wholeNumber(f, "height", source),
                   {}};
  // One source key is enough to mark the frame as trimmed, and then all four are required; a
  // partly described trim is fatal.
  const bool trimmed = f.contains("sourceX") || f.contains("sourceY") ||
                       f.contains("sourceWidth") || f.contains("sourceHeight");
  if (trimmed) {
    frame.trim =
        FrameTrim{wholeNumber(f, "sourceX", source), wholeNumber(f, "sourceY", source),
                  wholeNumber(f, "sourceWidth", source), wholeNumber(f, "sourceHeight", source)};
  }
  return frame;
}

}  // namespace

PictureRegion wholePicture(const Picture& picture) {
  const double w = picture.width;
  const double h = picture.height;
  // The placed box equals the full size, so the picture fills whatever box it is drawn over.
  return PictureRegion{picture.texture, {0, 0, w, h}, w, h, {0, 0, w, h}};
}

SheetDescriptor SheetDescriptor::parse(const std::string& json, const std::string& source) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next line
  // reports with the source's name.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) bad(source, "not a JSON object");
  const auto sheet = root.find("sheet");
  if (sheet == root.end() || !sheet->is_object()) bad(source, "missing sheet");
  const auto frames = sheet->find("frames");
  if (frames == sheet->end() || !frames->is_array()) bad(source, "missing frames");

  SheetDescriptor result;
  for (const auto& f : *frames) result.sheet_.frames.push_back(parseFrame(f, source));
  result.sheet_.sheetContentWidth = wholeNumber(*sheet, "sheetContentWidth", source);
  result.sheet_.sheetContentHeight = wholeNumber(*sheet, "sheetContentHeight", source);

  const auto index = root.find("frameIndex");
  if (index == root.end() || !index->is_object()) bad(source, "missing frameIndex");
  // The frames have to be parsed before the names, since their count bounds the indices: with 3
  // frames, 1 to 3 pass while 0 and 4 are fatal.
  const int count = static_cast<int>(result.sheet_.frames.size());
  for (const auto& [name, value] : index->items()) {
    if (!value.is_number_integer() || value.get<long long>() < 1 ||
        value.get<long long>() > count) {
      bad(source, "frame index of \"" + name + "\" is not a frame");
    }
    result.frameIndex_[name] = value.get<int>();
  }
  return result;
}

std::optional<int> SheetDescriptor::getFrameIndex(const std::string& name) const {
  const auto found = frameIndex_.find(name);
  if (found == frameIndex_.end()) return std::nullopt;
  return found->second;
}

ImageSheet::ImageSheet(SheetOptions options, Picture picture)
    : options_(std::move(options)), picture_(picture) {
  // If any size is missing, both ratios stay at 1 and the rectangles are used as pixels unchanged.
  if (options_.sheetContentWidth > 0 && options_.sheetContentHeight > 0 && picture_.width > 0 &&
      picture_.height > 0) {
    ratioX_ = static_cast<double>(picture_.width) / options_.sheetContentWidth;
    ratioY_ = static_cast<double>(picture_.height) / options_.sheetContentHeight;
    // A variant is the 1x picture enlarged by one factor (a half or a whole number), each side
    // rounded to whole pixels: 243 pixels at 1.5x make 365. That factor maps both sides.
    const auto whole = [this](double factor) {
      const auto fits = [factor](int content, int pixels) {
        return std::abs(content * factor - pixels) <= 0.5;
      };
      return std::floor(factor * 2) == factor * 2 &&
             fits(options_.sheetContentWidth, picture_.width) &&
             fits(options_.sheetContentHeight, picture_.height);
    };
    // Content of 243 x 100 with a picture of 365 x 150 gives about 1.502 and 1.5. The first is no
    // multiple of a half; the second is, and 243 * 1.5 = 364.5 is within 0.5 of 365, so both
    // become 1.5. If neither qualifies, each side keeps its own ratio.
    if (ratioX_ != ratioY_ && whole(ratioX_)) {
      ratioY_ = ratioX_;
    } else if (ratioX_ != ratioY_ && whole(ratioY_)) {
      ratioX_ = ratioY_;
    }
  }
}

std::optional<SheetFrame> ImageSheet::frame(int index) const {
  if (index < 1 || index > static_cast<int>(options_.frames.size())) return std::nullopt;
  return options_.frames[static_cast<std::size_t>(index - 1)];
}

std::optional<PictureRegion> ImageSheet::region(int index) const {
  const auto f = frame(index);
  if (!f) return std::nullopt;
  PictureRegion region;
  region.texture = picture_.texture;
  // Only the source is in picture pixels. At a ratio of 2, a frame at x 2 and 48 wide reads from
  // pixel 4 for 96 pixels, while its placed width stays 48.
  region.source = {f->x * ratioX_, f->y * ratioY_, f->width * ratioX_, f->height * ratioY_};
  region.fullWidth = f->fullWidth();
  region.fullHeight = f->fullHeight();
  const double offsetX = f->trim ? f->trim->sourceX : 0;
  const double offsetY = f->trim ? f->trim->sourceY : 0;
  region.placed = {offsetX, offsetY, static_cast<double>(f->width), static_cast<double>(f->height)};
  return region;
}

}  // namespace vt
