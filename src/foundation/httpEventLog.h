#pragma once
// The event log over HTTP: each record is one GET to "<server>/vt_log.php" whose query carries
// the fields, fire and forget; "<server>/vt_reqGame.php" answers a game's players' statistics.
// Every field value, the device identifier included, is encoded; requests time out after 2 s
// and are never retried.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/http_client.h"
#include "foundation/dbug.h"
#include "foundation/eventLog.h"
#include "foundation/globals.h"
#include "foundation/scheduler.h"

namespace vt {

// The players' statistics of a reply: the four texts of decimal digits in reply order.
struct GameStatistics {
  std::string cStart, cComp, cCompGS, cCompTotal;
  bool operator==(const GameStatistics&) const = default;
};

class HttpEventLog : public EventLog {
 public:
  static constexpr std::chrono::milliseconds kTimeout{2000};
  static constexpr std::int64_t kCallbackDelayMs = 10;

  // serverUrl: the event-log server's base address, http or https (a build setting).
  HttpEventLog(HttpClient& http, Scheduler& scheduler, Globals& globals, const DebugLog& log,
               std::string serverUrl, std::string deviceId, EventNames names);
  // Requests still under way are cancelled: their replies would find this log gone.
  ~HttpEventLog() override;
  HttpEventLog(const HttpEventLog&) = delete;
  // Drops every request still under way; their replies never arrive.
  void cancelPending();
  HttpEventLog& operator=(const HttpEventLog&) = delete;

  void gaStartGame(const std::string& journey, const std::string& level,
                   const std::string& game) override;
  void gaCompleteGame(const std::string& journey, const std::string& level, const std::string& game,
                      bool goldStar, int score) override;
  void gaCompleteLevel(const std::string& journey, const std::string& level,
                       const std::string& status) override;
  void gaCompleteJourney(const std::string& journey, const std::string& status) override;
  void gaLevelUnlocked(const std::string& journey, const std::string& level) override;
  void gaInstall() override;
  void gaShowAd(const std::string& provider) override;
  void gaReqGameData(const std::string& journey, const std::string& level,
                     const std::string& game) override;

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  std::string requestUrl(const std::string& path, const Fields& fields) const;
  void send(const Fields& fields);
  void get(const std::string& url, std::function<void(const HttpResult&)> done);
  // NAME and EMAIL from the social profile; "X" when there is none.
  std::string profileField(const std::string& key) const;
  void addPlayer(Fields& fields) const;

  HttpClient& http_;
  Scheduler& scheduler_;
  Globals& globals_;
  const DebugLog& log_;
  std::string serverUrl_;
  std::string deviceId_;
  EventNames names_;
  // Number of the latest statistics request: a reply to an older one is dropped.
  std::uint64_t statisticsRequest_ = 0;
  std::set<HttpRequestId> pending_;
};

// A field value as the server reads it: LF becomes CR LF, every byte but an ASCII letter, digit
// or blank becomes %XX (upper-case hex), and each blank becomes "+".
std::string encodeField(const std::string& value);

// The first run of four decimal numbers separated by commas in a reply body.
std::optional<GameStatistics> parseStatistics(const std::string& body);

}  // namespace vt
