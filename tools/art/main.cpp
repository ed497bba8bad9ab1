// vt_art: draws the game's sprite sheets, tile font and pictures into the resource folder, and
// contact sheets of them for a person to look at.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "contact_sheet.h"
#include "outline_font.h"
#include "pictures.h"
#include "render_sheet.h"
#include "sheets.h"
#include "tile_font.h"

namespace {

// Both commands open this absolute path before they write anything, so a machine without the font
// gets an error and no partial output.
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void usage() {
  std::puts(
      "usage: vt_art build RESOURCES     write image_sheets/, fonts/ and images/ under RESOURCES\n"
      "       vt_art contact RESOURCES OUT.png [SECTION]   every frame at 2x with its name\n"
      "                                            (SECTION: only sheets whose name has it)");
}

// Creates the three folders as needed and prints a name after its files are written, so the last
// line printed shows how far a failed run came.
void build(const std::string& resources) {
  namespace fs = std::filesystem;
  const vt::art::OutlineFont bold(kBoldFont);
  const std::string sheets = resources + "/image_sheets";
  fs::create_directories(sheets);
  for (const auto& sheet : vt::art::spriteSheets(bold)) {
    vt::art::writeSheet(sheet, sheets);
    std::printf("%s\n", sheet.name.c_str());
  }
  const std::string fonts = resources + "/fonts";
  fs::create_directories(fonts);
  vt::art::writeSheet(vt::art::tileFont(), fonts);
  std::printf("yellow_tiles\n");
  const std::string images = resources + "/images";
  fs::create_directories(images);
  // Some of the pictures keep a reference to `bold` in their draw callbacks, so the font has to
  // live until the last one is written.
  for (const auto& picture : vt::art::pictures(bold)) vt::art::writePicture(picture, images);
  std::printf("images\n");
}

}  // namespace

// Exit status is 0 when the command ran, 1 when an exception ended it and 2 for a wrong command
// line. argc counts the program name, so `vt_art build DIR` has argc 3.
int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build" && argc == 3) {
      build(argv[2]);
      return 0;
    }
    if (command == "contact" && (argc == 4 || argc == 5)) {
      const vt::art::OutlineFont bold(kBoldFont);
      vt::art::writeContactSheet(argv[2], argv[3], bold, argc == 5 ? argv[4] : "");
      return 0;
    }
    usage();
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vt_art: %s\n", e.what());
    return 1;
  }
}
