#pragma once
// A small picture of the catalogue's climb: each game's stated difficulty by its place in the
// catalogue, a dot a game coloured by journey, thin lines between levels and thick ones between
// journeys, grid lines every 20 points of difficulty.

#include <filesystem>
#include <vector>

namespace vt::catalogue {

struct PlottedGame {
  int journey = 0;  // index in the catalogue
  int level = 0;    // index in the catalogue, counting every journey's levels
  int difficulty = 0;
};

void writeDifficultyPlot(const std::vector<PlottedGame>& games, const std::filesystem::path& png);

}  // namespace vt::catalogue
