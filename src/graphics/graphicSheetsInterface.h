#pragma once
// The sprite-sheet interface (gsi): the seven packed sheets loaded once, and images and animated
// sprites made from them by frame name alone. Every frame name belongs to one sheet; callers
// never name a sheet, a file or a scale. The engine picks the picture variant for the content
// scale and maps the 1x rectangles onto it, so sizes asked for are content units whatever the
// picture chosen. What the operations make belongs to the caller.

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "engine/image.h"
#include "engine/image_sheet.h"
#include "engine/pictures.h"
#include "engine/sprite.h"
#include "engine/timers.h"
#include "foundation/files.h"

namespace vt {

// One row of sheetFile: the sheet key and the sheet name (base name of descriptor and picture).
struct SheetRow {
  std::string_view key;
  std::string_view name;
};

inline constexpr std::array<SheetRow, 7> kSheetFile = {{
    {"GREEN_LETTER_TILES", "green_letter_tiles"},
    {"YELLOW_LETTER_TILES", "yellow_letter_tiles"},
    {"INSTRUCTIONS", "instructions"},
    {"GENERAL", "on_screen"},
    {"GRID_SQUARES", "grid_squares"},
    {"VT_MAN", "vt_man"},
    {"VT_MAN_EXTRA", "vt_man_extra"},
}};

class GraphicSheetsInterface {
 public:
  // Loads each sheet's 1x descriptor and its picture; a missing descriptor or picture is fatal.
  // Sprites run on `clock`.
  GraphicSheetsInterface(const Files& files, Pictures& pictures, const Timers& clock,
                         std::span<const SheetRow> sheets = kSheetFile);

  // A new image of the frame, width x height content units, anchored at its centre.
  std::unique_ptr<Image> getImage(const std::string& frameName, double width, double height) const;
  // The same, inserted on top of `parent`.
  Image& getImage(const std::string& frameName, double width, double height, Group& parent) const;

  // A new, stopped sprite of one sequence of the frames in order, `timeMs` per pass, `loops`
  // passes (0: without end). Scaled so that the first frame shows width x height; the other
  // frames get the same scales. Names the first frame's sheet lacks are left out.
  std::unique_ptr<Sprite> getSprite(const std::vector<std::string>& frameNames, double timeMs,
                                    int loops, LoopDirection direction, double width,
                                    double height) const;

  // The key of the sheet that holds a frame, or nothing.
  std::optional<std::string> sheetKeyOf(const std::string& frameName) const;

 private:
  struct Found {
    const std::string& key;
    const ImageSheet& image;
    const SheetDescriptor& info;
  };
  Found lookUp(const std::string& frameName) const;
  PictureRegion regionOf(const Found& sheet, const std::string& frameName) const;

  const Timers& clock_;
  std::map<std::string, std::string> map_;  // frame name -> sheet key
  std::map<std::string, std::shared_ptr<const ImageSheet>> sheetImage_;
  std::map<std::string, SheetDescriptor> sheetInfo_;
};

}  // namespace vt
