#pragma once
// Descriptors of the packed pictures, named like modules: a folder, a point and a sheet name
// ("image_sheets.on_screen", "image_sheets.on_screen@2_0x", "fonts.yellow_tiles"). The file is
// that name with "/" for the first point and ".json" behind; the picture has ".png" behind.

#include <memory>
#include <string>
#include <string_view>

#include "engine/image.h"
#include "engine/image_sheet.h"
#include "engine/pictures.h"
#include "foundation/files.h"

namespace vt {

// "image_sheets.vt_man" -> "image_sheets/vt_man.json".
std::string descriptorFile(std::string_view moduleName);
// "image_sheets.vt_man" -> "image_sheets/vt_man.png".
std::string descriptorPicture(std::string_view moduleName);

// Reads and parses a shipped descriptor; a missing or malformed one is fatal.
SheetDescriptor loadDescriptor(const Files& files, std::string_view moduleName);

// A sheet opened straight from its descriptor, for the screens that draw before the sprite-sheet
// interface exists (the loading scene's figure) and for the tile font.
struct LoadedSheet {
  SheetDescriptor info;
  std::shared_ptr<const ImageSheet> image;  // null when the picture could not be loaded
};

LoadedSheet openSheet(const Files& files, Pictures& pictures, std::string_view moduleName);

// Why a picture of the resource folder did not load: "<picture>: <reason>", for the content
// error that stops the start.
std::string pictureProblem(const Files& files, std::string_view picture);

// A new image of the named frame at its untrimmed 1x size; an unknown name stops with
// "Image not found: " and the name.
std::unique_ptr<Image> frameImage(const LoadedSheet& sheet, const std::string& frameName);

}  // namespace vt
