#pragma once
// The graphics world with the game screen's sounds loaded, a stage group to build widgets on,
// and helpers to count sounds and to tell which sheet frame an image shows.

#include <string>

#include "engine/image.h"
#include "graphics/graphicsWorld.h"

namespace vt::test {

struct GameWorld : GraphicsWorld {
  GameWorld() {
    for (const char* name : {"err", "placetile", "bubble", "greenjump", "yellowrotate"}) {
      globals.Sounds[name] = *engine.audio().load(std::string("nav_sounds/") + name + ".mp3");
    }
  }

  // How often nav_sounds/<name>.mp3 has been played.
  int plays(const std::string& name) const {
    int n = 0;
    for (const auto& play : world.host.audio.plays()) {
      n += play.path == "nav_sounds/" + name + ".mp3";
    }
    return n;
  }

  // The image shows this sheet frame.
  bool shows(const Image& image, const std::string& frame) const {
    const PictureRegion expected = gsi.getImage(frame, 1, 1)->region();
    return image.region().texture == expected.texture && image.region().source == expected.source;
  }

  Group& screen = engine.stage();
};

}  // namespace vt::test
