#pragma once
// Writes the level catalogue the game reads, resources/data/GRIDS, from the sources and the
// solver's move lists: the index listings, j.txt, depn.txt, d.txt, x.txt, each game's main file
// and its example solutions (the finished boards of the replayed move lists).

#include <filesystem>
#include <vector>

#include "catalogueSource.h"
#include "difficultyPlot.h"
#include "moveJudge.h"
#include "solvedGame.h"

namespace vt::catalogue {

struct SolvedCatalogue {
  std::vector<JourneySource> journeys;
  // solved[j][l][g] belongs to journeys[j].levels[l].games[g].
  std::vector<std::vector<std::vector<SolvedGame>>> solved;
};

// Checks what the game relies on and the catalogue promises (unique saved-game names, levels of
// 4 to 10 games, dependencies within the journey); a fault is fatal.
void checkCatalogue(const SolvedCatalogue& catalogue);

void writeGrids(const SolvedCatalogue& catalogue, const MoveJudge& judge,
                const std::filesystem::path& out);

// Every game's stated difficulty in catalogue order, for the difficulty plot.
std::vector<PlottedGame> plottedGames(const SolvedCatalogue& catalogue);

// The catalogue table in Markdown.
std::string catalogueTable(const SolvedCatalogue& catalogue);

}  // namespace vt::catalogue
