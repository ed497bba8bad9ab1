/*
 * Moves canvases to and from PNG files as 8-bit RGBA through stb, throwing a std::runtime_error
 * that names the file when stb fails.
 */
#include "png_io.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace vt::art {

void writePng(const std::string& file, const Canvas& canvas) {
  stbi_write_png_compression_level = 9;
  const auto pixels = canvas.rgba8();
  if (!stbi_write_png(file.c_str(), canvas.width(), canvas.height(), 4, pixels.data(),
                      canvas.width() * 4)) {
    throw std::runtime_error("cannot write " + file);
  }
}

Canvas readPng(const std::string& file) {
  int w = 0, h = 0, n = 0;
  // The last argument, 4, makes stb deliver four channels whatever n reports, as fromRgba8 needs.
  std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &n, 4),
                                                       stbi_image_free);
  if (!data) throw std::runtime_error("cannot read " + file);
  return Canvas::fromRgba8(data.get(), w, h);
}

}  // namespace vt::art
