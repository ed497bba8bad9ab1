#pragma once
// Pictures by file name, loaded once. A name is always the plain file ("a/b.png"); the variant
// that the content scale picks ("a/b@2_0x.png") is loaded instead when it exists.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/image_sheet.h"
#include "engine/platform.h"

namespace vt {

// True when a picture file is there to read, so that a load that failed was a picture that
// cannot be decoded rather than a missing one.
bool pictureFileExists(const std::string& path);

// Why a picture file does not load, for a content error that names the file and the reason:
// "no such file", "its header is not that of a PNG, JPEG or GIF picture", "it declares W x H
// pixels, more than a picture may have (...)", or "it cannot be decoded".
std::string pictureFault(const std::string& path);

class Pictures {
 public:
  Pictures(PictureBackend& backend, double contentScale)
      : backend_(backend), contentScale_(contentScale) {}
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  double contentScale() const { return contentScale_; }
  // Nothing when neither the variant nor the plain file can be loaded.
  std::optional<Picture> load(const std::string& path);
  // An image sheet of these frames over the picture; nothing when the picture is missing.
  std::shared_ptr<const ImageSheet> loadSheet(const SheetOptions& options,
                                              const std::string& picturePath);
  // Drops a picture, so that the next load reads the file again.
  void forget(const std::string& path);

 private:
  PictureBackend& backend_;
  double contentScale_;
  std::map<std::string, Picture> loaded_;
};

}  // namespace vt
