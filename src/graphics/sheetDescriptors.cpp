/*
 * Turns module names into resource paths and opens the descriptor and picture found there. A bad
 * descriptor stops at once, while a picture that fails leaves a null image, so the caller of
 * openSheet decides what that means.
 */
#include "graphics/sheetDescriptors.h"

#include "base/fatal.h"

namespace vt {

namespace {
std::string withFolder(std::string_view moduleName) {
  std::string path(moduleName);
  // Only the first point is replaced, so "a.b.c" becomes "a/b.c"; a name without a point is left
  // as it is.
  if (const auto point = path.find('.'); point != std::string::npos) path[point] = '/';
  return path;
}
}  // namespace

std::string descriptorFile(std::string_view moduleName) {
  return withFolder(moduleName) + ".json";
}

std::string descriptorPicture(std::string_view moduleName) {
  return withFolder(moduleName) + ".png";
}

SheetDescriptor loadDescriptor(const Files& files, std::string_view moduleName) {
  const std::string file = descriptorFile(moduleName);
  return SheetDescriptor::parse(files.readTextFile(file), file);
}

LoadedSheet openSheet(const Files& files, Pictures& pictures, std::string_view moduleName) {
  // The image starts as null and stays so when the path lookup gives nothing.
  LoadedSheet sheet{loadDescriptor(files, moduleName), nullptr};
  if (const auto path = files.pathFor(descriptorPicture(moduleName), Base::resource)) {
    sheet.image = pictures.loadSheet(sheet.info.getSheet(), path->string());
  }
  return sheet;
}

std::string pictureProblem(const Files& files, std::string_view picture) {
  const auto path = files.pathFor(picture, Base::resource);
  return std::string(picture) + ": " +
         (path ? pictureFault(path->string()) : "the path leaves the resource folder");
}

std::unique_ptr<Image> frameImage(const LoadedSheet& sheet, const std::string& frameName) {
  const auto index = sheet.info.getFrameIndex(frameName);
  // An unknown frame, a sheet without a picture and a missing region all end as an empty region,
  // and so in the same fatal message.
  const auto region = index && sheet.image ? sheet.image->region(*index) : std::nullopt;
  if (!region) fatal("Image not found: " + frameName);
  return std::make_unique<Image>(*region, region->fullWidth, region->fullHeight);
}

}  // namespace vt
