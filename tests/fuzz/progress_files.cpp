// The progress store's four files of a journey and its dependency seed. The input is up to five
// texts separated by a line "=====": the journey, level, games and dependency files, then the
// seed. Any documents load (repaired where damaged); what the store then holds reads back the
// same after a restart, with nothing repaired twice.
#include <vector>

#include "base/fatal.h"
#include "foundation/engineScheduler.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "fuzz_support.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"

namespace {

const std::string kJourney = "02J_MEADOW_WALKS";  // a journey with a dependency seed

// One shipped journey alone, as the whole catalogue.
std::filesystem::path catalogueFolder(const vt::fuzz::Scratch& scratch) {
  // Works on a copy because each input overwrites the seed file in it.
  const std::filesystem::path resources = scratch.emptyFolder("resources");
  const std::filesystem::path grids = resources / "data" / "GRIDS";
  std::filesystem::create_directories(grids);
  std::filesystem::copy(std::filesystem::path(VT_SOURCE_RESOURCES) / "data" / "GRIDS" / kJourney,
                        grids / kJourney, std::filesystem::copy_options::recursive);
  // Names the one copied journey, the only one in this folder.
  vt::fuzz::writeFile(grids / "index.txt", "DIR##" + kJourney + "\n");
  return resources;
}

// Gives one to five views into the input, without copying. It stops after four cuts, so further
// separators stay inside the fifth text; an input without a separator comes back whole as the
// first, and an empty input gives one empty text.
std::vector<std::string_view> parts(std::string_view text) {
  std::vector<std::string_view> found;
  constexpr std::string_view kSeparator = "\n=====\n";
  while (found.size() < 4) {
    const std::size_t at = text.find(kSeparator);
    if (at == std::string_view::npos) break;
    found.push_back(text.substr(0, at));
    text.remove_prefix(at + kSeparator.size());
  }
  found.push_back(text);
  return found;
}

struct Snapshot {
  std::string journey;
  std::vector<std::string> levels;
  std::vector<vt::LevelDepn> depn;
  std::vector<vt::GameProgress> games;
  bool operator==(const Snapshot&) const = default;
};

// Walks levels and games in the catalogue's order, so that two snapshots line up entry by entry
// and can be compared with ==.
Snapshot snapshot(const vt::DynamicLevelGameData& progress,
                  const vt::StaticLevelGameData& catalogue) {
  Snapshot shot;
  shot.journey = progress.getJourneyDetails(kJourney).gstatus;
  for (const std::string& level : catalogue.getJourneyLevels(kJourney)) {
    shot.levels.push_back(progress.getLevelDetails(kJourney, level).gstatus);
    shot.depn.push_back(progress.readLevelDepn(kJourney, level));
    // The result is dropped; the call is there so that this reader also runs on whatever the input
    // left in the store.
    progress.readLevelDepnEnglish(kJourney, level);
    for (const std::string& game : catalogue.getJourneyLevelGames(kJourney, level)) {
      shot.games.push_back(progress.getGameDetails(kJourney, level, game));
    }
  }
  return shot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // These statics are built in order on the first input, each from the ones before it, and are
  // kept for the whole process.
  static const vt::fuzz::Scratch scratch("progress");
  static const std::filesystem::path resources = catalogueFolder(scratch);
  static const vt::Files catalogueFiles(resources, scratch.root(), vt::fuzz::quietLog());
  static const vt::StaticLevelGameData catalogue(catalogueFiles, vt::fuzz::quietLog());
  // Read before any input has replaced the file, so it holds the shipped seed.
  static const std::string seed =
      catalogueFiles.readTextFile("data/GRIDS/" + kJourney + "/depn.txt");

  const std::filesystem::path documents = scratch.emptyFolder("documents");
  const vt::Files files(resources, documents, vt::fuzz::quietLog());
  const std::vector<std::string_view> texts = parts(vt::fuzz::asText(data, size));
  const char* names[] = {"_journey.txt", "_level.txt", "_games.txt", "_depn.txt"};
  // With fewer than four texts the remaining files do not exist, which covers a partly missing
  // set. A fifth text is the seed and is not written here.
  for (std::size_t i = 0; i < texts.size() && i < 4; ++i) {
    vt::fuzz::writeFile(documents / (kJourney + names[i]), texts[i]);
  }
  const std::filesystem::path seedFile = resources / "data" / "GRIDS" / kJourney / "depn.txt";
  // Written for every input, also when it brings no seed, since the one from an earlier input
  // would otherwise stay and the result would depend on the order of runs.
  vt::fuzz::writeFile(seedFile, texts.size() == 5 ? texts[4] : std::string_view(seed));

  vt::SilentEventLog events;
  vt::ManualScheduler scheduler;
  try {
    Snapshot first;
    {
      // The inner scope ends this store before the second one opens, so that one has to rely on
      // the files.
      vt::DynamicLevelGameData progress(files, vt::fuzz::quietLog(), catalogue, events, scheduler);
      first = snapshot(progress, catalogue);
    }
    // Counts the damaged copies after the first load, where the input itself may rightly have
    // caused some. The second load reads what the first left, so the count must not grow.
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents)) {
      kept += entry.path().string().find(".damaged-") != std::string::npos;
    }
    vt::DynamicLevelGameData again(files, vt::fuzz::quietLog(), catalogue, events, scheduler);
    if (!(snapshot(again, catalogue) == first)) vt::fuzz::finding("progress reads back different");
    std::size_t keptAgain = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents)) {
      keptAgain += entry.path().string().find(".damaged-") != std::string::npos;
    }
    if (keptAgain != kept) vt::fuzz::finding("repaired progress is repaired again");
  } catch (const vt::FatalError&) {
  }
  return 0;
}
