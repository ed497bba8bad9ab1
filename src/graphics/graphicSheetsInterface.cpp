/*
 * Loads sprite sheets once and turns frame names into images and sprites. The constructor fills
 * three maps: frame name to sheet key, and sheet key to picture and to descriptor. Each request
 * goes from name to key, from key to sheet, then through the descriptor to an index and through
 * the picture to a region. The maps do not change after construction.
 */
#include "graphics/graphicSheetsInterface.h"

#include "base/fatal.h"
#include "foundation/constants.h"
#include "graphics/sheetDescriptors.h"

namespace vt {

GraphicSheetsInterface::GraphicSheetsInterface(const Files& files, Pictures& pictures,
                                               const Timers& clock,
                                               std::span<const SheetRow> sheets)
    : clock_(clock) {
  for (const SheetRow& row : sheets) {
    const std::string key(row.key);
    const std::string moduleName =
        std::string(constants::IMAGE_SHEET_DIR) + "." + std::string(row.name);
    LoadedSheet sheet = openSheet(files, pictures, moduleName);
    if (!sheet.image) {
      fatal("Problem getting graphics data for (" + key +
            "): " + pictureProblem(files, descriptorPicture(moduleName)));
    }
    // Must run before the descriptor is moved away below. If two sheets held the same frame name,
    // the later row would win.
    for (const auto& [name, index] : sheet.info.frameIndex()) map_[name] = key;
    sheetImage_[key] = std::move(sheet.image);
    sheetInfo_.insert_or_assign(key, std::move(sheet.info));
  }
}

// Unlike lookUp, an unknown name is an ordinary result here and not fatal.
std::optional<std::string> GraphicSheetsInterface::sheetKeyOf(const std::string& frameName) const {
  const auto found = map_.find(frameName);
  if (found == map_.end()) return std::nullopt;
  return found->second;
}

// The result holds references into the maps, so it is valid only as long as this object lives.
GraphicSheetsInterface::Found GraphicSheetsInterface::lookUp(const std::string& frameName) const {
  const auto key = map_.find(frameName);
  if (key == map_.end()) fatal("Image not found: " + frameName);
  const auto image = sheetImage_.find(key->second);
  const auto info = sheetInfo_.find(key->second);
  if (image == sheetImage_.end() || !image->second || info == sheetInfo_.end()) {
    fatal("Problem getting graphics data for (" + key->second + ")");
  }
  return {key->second, *image->second, info->second};
}

PictureRegion GraphicSheetsInterface::regionOf(const Found& sheet,
                                               const std::string& frameName) const {
  const auto index = sheet.info.getFrameIndex(frameName);
  if (!index) fatal("Problem getting graphics data for (" + sheet.key + "," + frameName + ")");
  // The descriptor may know an index that the picture has no region for, so this second step is
  // checked separately.
  const auto region = sheet.image.region(*index);
  if (!region) {
    fatal("Image (" + frameName + ") not found on sheetKey (" + sheet.key + ") index (" +
          std::to_string(*index) + ")");
  }
  return *region;
}

std::unique_ptr<Image> GraphicSheetsInterface::getImage(const std::string& frameName, double width,
                                                        double height) const {
  return std::make_unique<Image>(regionOf(lookUp(frameName), frameName), width, height);
}

Image& GraphicSheetsInterface::getImage(const std::string& frameName, double width, double height,
                                        Group& parent) const {
  return parent.insert(getImage(frameName, width, height));
}

std::unique_ptr<Sprite> GraphicSheetsInterface::getSprite(
    const std::vector<std::string>& frameNames, double timeMs, int loops, LoopDirection direction,
    double width, double height) const {
  if (frameNames.empty()) fatal("A sprite needs at least one frame.");
  // The first frame alone picks the sheet for the whole sequence, and its size sets the scale.
  const Found sheet = lookUp(frameNames.front());
  const auto firstIndex = sheet.info.getFrameIndex(frameNames.front());
  const auto first = firstIndex ? sheet.image.frame(*firstIndex) : std::nullopt;
  if (!first) {
    fatal("Problem getting graphics data for (" + sheet.key + "," + frameNames.front() + ")");
  }

  SpriteSequence sequence;
  sequence.timeMs = timeMs;
  sequence.loops = loops;
  sequence.direction = direction;
  for (const std::string& name : frameNames) {
    const auto index = sheet.info.getFrameIndex(name);
    // A name held by another sheet is skipped too, since only the first frame's sheet is searched.
    if (!index) continue;
    if (const auto region = sheet.image.region(*index)) sequence.frames.push_back(*region);
  }
  auto sprite = std::make_unique<Sprite>(std::move(sequence), clock_);
  // A first frame 50 wide asked for at 100 gives a scale of 2, so a later frame 60 wide shows at
  // 120.
  sprite->xScale = width / first->width;
  sprite->yScale = height / first->height;
  return sprite;
}

}  // namespace vt
