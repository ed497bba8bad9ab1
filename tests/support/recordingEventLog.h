#pragma once
// An event log that records each call as one line with the scheduler's time, for tests of the
// code that sends records: "500 gaCompleteLevel J L COMP".

#include <string>
#include <vector>

#include "foundation/eventLog.h"
#include "foundation/scheduler.h"

namespace vt::test {

class RecordingEventLog : public EventLog {
 public:
  explicit RecordingEventLog(const Scheduler& clock) : clock_(clock) {}

  void gaStartGame(const std::string& j, const std::string& l, const std::string& g) override {
    add("gaStartGame " + j + " " + l + " " + g);
  }
  void gaCompleteGame(const std::string& j, const std::string& l, const std::string& g,
                      bool goldStar, int score) override {
    add("gaCompleteGame " + j + " " + l + " " + g + (goldStar ? " GS " : " COMP ") +
        std::to_string(score));
  }
  void gaCompleteLevel(const std::string& j, const std::string& l,
                       const std::string& status) override {
    add("gaCompleteLevel " + j + " " + l + " " + status);
  }
  void gaCompleteJourney(const std::string& j, const std::string& status) override {
    add("gaCompleteJourney " + j + " " + status);
  }
  void gaLevelUnlocked(const std::string& j, const std::string& l) override {
    add("gaLevelUnlocked " + j + " " + l);
  }
  void gaInstall() override { add("gaInstall"); }
  void gaShowAd(const std::string& provider) override { add("gaShowAd " + provider); }
  void gaReqGameData(const std::string& j, const std::string& l, const std::string& g) override {
    add("gaReqGameData " + j + " " + l + " " + g);
  }

  // The lines so far, and forgets them.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  void add(const std::string& line) {
    lines_.push_back(std::to_string(clock_.nowMs()) + " " + line);
  }

  const Scheduler& clock_;
  std::vector<std::string> lines_;
};

}  // namespace vt::test
