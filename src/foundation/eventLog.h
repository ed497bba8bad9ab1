#pragma once
// The event log and the players' statistics request, as their callers see them. The real one
// (HttpEventLog) sends to the event-log server; tests record the calls.

#include <functional>
#include <string>

namespace vt {

// Display names for the records, looked up in the level catalogue by the app's wiring.
struct EventNames {
  std::function<std::string(const std::string& journey)> journey;
  std::function<std::string(const std::string& journey, const std::string& level)> level;
  std::function<std::string(const std::string& journey, const std::string& level,
                            const std::string& game)>
      game;
};

class EventLog {
 public:
  virtual ~EventLog() = default;

  // Keys are catalogue keys; the records carry the catalogue's display names.
  virtual void gaStartGame(const std::string& journey, const std::string& level,
                           const std::string& game) = 0;
  virtual void gaCompleteGame(const std::string& journey, const std::string& level,
                              const std::string& game, bool goldStar, int score) = 0;
  virtual void gaCompleteLevel(const std::string& journey, const std::string& level,
                               const std::string& status) = 0;
  virtual void gaCompleteJourney(const std::string& journey, const std::string& status) = 0;
  virtual void gaLevelUnlocked(const std::string& journey, const std::string& level) = 0;
  virtual void gaInstall() = 0;
  virtual void gaShowAd(const std::string& provider) = 0;

  // Asks for the players' statistics of a game: empties serverGameData, and a reply fills it
  // and wakes gaManCallback.
  virtual void gaReqGameData(const std::string& journey, const std::string& level,
                             const std::string& game) = 0;
};

// An event log that records nothing: for runs with no event-log server, such as benchmarks and
// stress runs.
class SilentEventLog : public EventLog {
 public:
  void gaStartGame(const std::string&, const std::string&, const std::string&) override {}
  void gaCompleteGame(const std::string&, const std::string&, const std::string&, bool,
                      int) override {}
  void gaCompleteLevel(const std::string&, const std::string&, const std::string&) override {}
  void gaCompleteJourney(const std::string&, const std::string&) override {}
  void gaLevelUnlocked(const std::string&, const std::string&) override {}
  void gaInstall() override {}
  void gaShowAd(const std::string&) override {}
  void gaReqGameData(const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace vt
