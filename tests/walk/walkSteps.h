#pragma once
// What the whole-program walks share (the soak's whole games, the quick hands' random taps): a
// seed from the environment, a journal of the last steps for failure messages, what runs on the
// engine, the way home to the main menu, free rack tiles, and the best scores and statuses of
// the games completed, checked against a fresh progress store read from the documents folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/constants.h"
#include "foundation/engineScheduler.h"
#include "game/gameRack.h"
#include "menus/frontScreen.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"
#include "support/engine_running.h"
#include "support/recordingEventLog.h"
#include "walkWorld.h"

namespace vt::test {

inline unsigned envOr(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

// Counts the steps of a walk and keeps the last few, so that a failure names its seed (and the
// variable that sets it), its step and what led there.
class StepLog {
 public:
  StepLog(unsigned seed, std::string seedVariable, std::size_t keep = 14)
      : seed_(seed), variable_(std::move(seedVariable)), keep_(keep) {}

  void note(const std::string& what) {
    ++step_;
    recent_.push_back(std::to_string(step_) + " " + what);
    if (recent_.size() > keep_) recent_.pop_front();
  }
  long steps() const { return step_; }
  std::string where() const {
    std::ostringstream out;
    out << "\n  seed " << seed_ << " (" << variable_ << "), step " << step_ << "; last steps:";
    for (const std::string& s : recent_) out << "\n    " << s;
    return out.str();
  }

 private:
  unsigned seed_;
  std::string variable_;
  std::size_t keep_;
  long step_ = 0;
  std::deque<std::string> recent_;
};

// The front screen's current key, or "" without a menu scene.
inline std::string shownKey(WalkWorld& w) {
  auto* front = dynamic_cast<FrontScreen*>(w.globals().fscreen);
  return front != nullptr ? front->getCurrentKey() : "";
}

inline std::string shownTexts(const PlayDriver& finger) {
  std::string out;
  for (const std::string& text : finger.shownTexts()) out += "'" + text + "' ";
  return out;
}

// Back keys (OK on a dialog that has one, MENU on FACEBOOK) until the main menu shows, then
// time to settle; `wait` lets the time pass (by default all at once).
inline void toMainMenu(WalkWorld& w, StepLog& log, std::function<void(double)> wait = {}) {
  if (!wait) wait = [&w](double ms) { w.engine.advance(ms); };
  PlayDriver& finger = *w.finger;
  for (int i = 0; i < 12 && !(w.scene() == kMenuScene && shownKey(w) == "MENU"); ++i) {
    if (w.engine.scenes().overlay() && finger.tapText("OK")) {
      log.note("OK on a dialog");
    } else if (w.engine.scenes().overlay()) {
      log.note("back key on a dialog");
      finger.backKey();
    } else if (shownKey(w) == "FACEBOOK") {
      log.note("MENU");
      finger.tapText("MENU");
    } else {
      log.note("back key towards the menu from " + shownKey(w));
      finger.backKey();
    }
    wait(1500);
  }
  ASSERT_EQ(shownKey(w), "MENU") << log.where();
  wait(3000);
}

// The rack slot (1 to 8) of a free rack tile with this letter that `used` has not taken, or 0.
inline int freeRackSlot(const GameRack& rack, char letter, const std::vector<bool>& used) {
  for (int s = 1; s <= 8; ++s) {
    const RackTile* tile = rack.tile(s);
    if (tile != nullptr && !used[static_cast<std::size_t>(s)] && !tile->onBoard() &&
        tile->touchable && tile->letter == letter) {
      return s;
    }
  }
  return 0;
}

inline std::string rackState(const GameRack& rack) {
  std::ostringstream out;
  out << "\n  rack:";
  for (int s = 1; s <= 8; ++s) {
    const RackTile* tile = rack.tile(s);
    if (tile == nullptr) {
      out << " [" << s << " empty]";
    } else {
      out << " [" << s << " " << tile->letter << (tile->onBoard() ? " on board" : "")
          << (tile->touchable ? "" : " fixed") << "]";
    }
  }
  return out.str();
}

struct Target {
  std::string journey, level, game;
  std::string key() const { return journey + "/" + level + "/" + game; }
};

// Every game of the catalogue, journey by journey, level by level.
inline std::vector<Target> allGames(const StaticLevelGameData& catalogue) {
  std::vector<Target> all;
  for (const std::string& journey : catalogue.getJourneys()) {
    for (const std::string& level : catalogue.getJourneyLevels(journey)) {
      for (const std::string& game : catalogue.getJourneyLevelGames(journey, level)) {
        all.push_back({journey, level, game});
      }
    }
  }
  return all;
}

// The best score and status of each game completed: a status once reached is never lowered.
class ProgressBook {
 public:
  void completed(const Target& t, int score, const GameSummaryData& summary) {
    auto& best = best_[t.key()];
    if (score <= best.first) return;
    const std::string status(score >= summary.goldstarTarget ? constants::GSTATUS.GS
                                                             : constants::GSTATUS.COMP);
    best = {score, best.second == std::string(constants::GSTATUS.GS) ? best.second : status};
  }
  void clear() { best_.clear(); }

  // A fresh progress store over the documents folder holds exactly these, and nothing for the
  // games not completed.
  void expectOnDisk(const std::filesystem::path& documents, const std::string& where) const {
    const DebugLog log([] { return 0.0; }, false);
    const Files files(VT_SOURCE_RESOURCES, documents, log);
    const StaticLevelGameData fresh(files, log);
    ManualScheduler scheduler;
    RecordingEventLog events(scheduler);
    const DynamicLevelGameData progress(files, log, fresh, events, scheduler);
    for (const Target& t : allGames(fresh)) {
      const GameProgress& stored = progress.getGameDetails(t.journey, t.level, t.game);
      const auto found = best_.find(t.key());
      const std::pair<int, std::string> want =
          found != best_.end() ? found->second : std::pair<int, std::string>{0, "NONE"};
      EXPECT_EQ(stored.hiscore, want.first) << t.key() << where;
      EXPECT_EQ(stored.gstatus, want.second) << t.key() << where;
    }
  }

 private:
  std::map<std::string, std::pair<int, std::string>> best_;
};

}  // namespace vt::test
