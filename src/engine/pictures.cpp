/*
 * Keeps each loaded picture under its plain path, whichever file it came from, and owns its
 * texture until `forget` or the destructor unloads it. The backend must therefore outlive this
 * object.
 */
#include "engine/pictures.h"

#include <filesystem>
#include <system_error>

#include "engine/content_area.h"
#include "engine/picture_header.h"

namespace vt {

bool pictureFileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string pictureFault(const std::string& path) {
  if (!pictureFileExists(path)) return "no such file";
  const auto declared = declaredPictureSize(path);
  if (!declared) return "its header is not that of a PNG, JPEG or GIF picture";
  if (!saneSize(*declared)) {
    return "it declares " + std::to_string(declared->width) + " x " +
           std::to_string(declared->height) + " pixels, more than a picture may have (" +
           std::to_string(kMaxPictureSide) + " a side, " + std::to_string(kMaxPicturePixels) +
           " in all)";
  }
  // Reached by elimination, so this function is meant for a path whose load has failed; a good
  // picture would get this answer too.
  return "it cannot be decoded";
}

Pictures::~Pictures() {
  for (const auto& [path, picture] : loaded_) backend_.unload(picture.texture);
}

std::optional<Picture> Pictures::load(const std::string& path) {
  if (const auto found = loaded_.find(path); found != loaded_.end()) return found->second;
  std::optional<Picture> picture;
  const std::string suffix = pictureSuffix(contentScale_);
  if (!suffix.empty()) picture = backend_.load(variantPath(path, suffix));
  if (!picture) picture = backend_.load(path);
  // A failure is not remembered, so the next call tries the files again.
  if (!picture) return std::nullopt;
  loaded_[path] = *picture;
  return picture;
}

std::shared_ptr<const ImageSheet> Pictures::loadSheet(const SheetOptions& options,
                                                      const std::string& picturePath) {
  const auto picture = load(picturePath);
  if (!picture) return nullptr;
  return std::make_shared<const ImageSheet>(options, *picture);
}

// Copies given out by `load` name the same texture, so they must no longer be drawn once this has
// run.
void Pictures::forget(const std::string& path) {
  if (const auto found = loaded_.find(path); found != loaded_.end()) {
    backend_.unload(found->second.texture);
    loaded_.erase(found);
  }
}

}  // namespace vt
