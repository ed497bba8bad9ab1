// Vontaro: parses the command line, picks the folders and runs the game.

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/fatal.h"

namespace {

constexpr const char* kUsage =
    "Usage: vontaro [options]\n"
    "  --resources DIR    folder of the shipped content (default: beside the program)\n"
    "  --documents DIR    folder for progress and settings (default: $XDG_DATA_HOME/vontaro)\n"
    "  --platform NAME    simulator, android or ios (default: simulator)\n"
    "  --size WxH         window size in device pixels\n"
    "  --help             show this text\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  std::fputs(kUsage, stdout);
  return 0;
}
