#pragma once
// The virtual content area and how it is fitted to the window: scaled by one factor until it
// fits (letter-box) and centred. The same factor, device pixels per content unit, is the
// content scale that picks a picture's variant file.

#include <string>

#include "engine/geometry.h"

namespace vt {

struct DisplayConfig {
  double contentWidth = 320;
  double contentHeight = 426;
  double framesPerSecond = 30;
};

struct ContentMapping {
  double scale = 1;    // window pixels per content unit
  double offsetX = 0;  // window pixels left of the content area
  double offsetY = 0;
  int windowWidth = 0;
  int windowHeight = 0;
  bool operator==(const ContentMapping&) const = default;

  Point toWindow(Point content) const {
    return {offsetX + content.x * scale, offsetY + content.y * scale};
  }
  Point toContent(Point window) const {
    return {(window.x - offsetX) / scale, (window.y - offsetY) / scale};
  }
};

ContentMapping letterbox(const DisplayConfig& config, int windowWidth, int windowHeight);

// "" below 1.25, "@1_5x" from 1.25, "@2_0x" from 1.75, "@3_0x" from 2.5, "@4_0x" from 3.5.
std::string pictureSuffix(double contentScale);
// The variant's file name: the suffix goes before the extension ("a/b.png" -> "a/b@2_0x.png").
std::string variantPath(const std::string& path, const std::string& suffix);

}  // namespace vt
