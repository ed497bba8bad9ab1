/*
 * Turns game events into GET requests whose query string carries the record, and fetches players'
 * statistics the same way. The event methods gather name and value pairs, send() has requestUrl()
 * encode them, and get() starts the request and keeps its id in pending_ until the reply. An
 * event's reply is merely logged, so a lost event is not sent again. A statistics reply is parsed
 * into the shared globals and then wakes the callback found there through the scheduler. Callbacks
 * point back at this object, so the destructor cancels whatever is still pending.
 */
#include "foundation/httpEventLog.h"

#include <memory>

namespace vt {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isPlainByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// A run of digits from at, with the position after it; nothing when at holds no digit.
std::optional<std::pair<std::string, size_t>> digitsAt(const std::string& text, size_t at) {
  // The run may have any length; it is kept as text, so no number can overflow.
  size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  if (end == at) return std::nullopt;
  return std::make_pair(text.substr(at, end - at), end);
}

// Exactly "GS" counts as gold; other statuses, the empty one included, give "COMP".
std::string goldStarWord(const std::string& status) {
  return status == "GS" ? "COMP_GS" : "COMP";
}

}  // namespace

// Encodes a value for a query string: letters and digits stay, a space becomes "+", a newline
// becomes a CR LF pair and other bytes become "%" with two hex digits. "a-b c" gives "a%2Db+c".
std::string encodeField(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(value.size() * 3);
  for (const char ch : value) {
    // Without the cast a byte such as 0xE9 could be negative, and the shift below would give an
    // index outside the hex table.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      encoded += "%0D%0A";
    } else if (c == ' ') {
      // Must come before the plain-byte test, which accepts a space as well and would leave it
      // unencoded.
      encoded += '+';
    } else if (isPlainByte(c)) {
      encoded += ch;
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

// Finds the first four numbers joined by single commas, wherever they stand: "1,2 3,4,5,6" fails
// from 1 and from 2, then gives 3, 4, 5 and 6. Text after the fourth number is ignored.
std::optional<GameStatistics> parseStatistics(const std::string& body) {
  // Only the start of a run of digits can begin the match: a later start inside the same run
  // would meet the same commas and fail the same way.
  for (size_t start = 0; start < body.size(); ++start) {
    if (!isDigit(body[start]) || (start > 0 && isDigit(body[start - 1]))) continue;
    std::vector<std::string> numbers;
    size_t at = start;
    while (numbers.size() < 4) {
      const auto run = digitsAt(body, at);
      if (!run) break;
      numbers.push_back(run->first);
      at = run->second;
      if (numbers.size() < 4) {
        if (at >= body.size() || body[at] != ',') break;
        ++at;
      }
    }
    if (numbers.size() == 4) return GameStatistics{numbers[0], numbers[1], numbers[2], numbers[3]};
  }
  return std::nullopt;
}

// The four references must outlive this object. Each function in names must be set before an event
// that uses it, since calling an empty std::function throws. Trailing slashes are cut from the
// server URL because the request paths begin with one.
HttpEventLog::HttpEventLog(HttpClient& http, Scheduler& scheduler, Globals& globals,
                           const DebugLog& log, std::string serverUrl, std::string deviceId,
                           EventNames names)
    : http_(http),
      scheduler_(scheduler),
      globals_(globals),
      log_(log),
      serverUrl_(std::move(serverUrl)),
      deviceId_(std::move(deviceId)),
      names_(std::move(names)) {
  while (!serverUrl_.empty() && serverUrl_.back() == '/') serverUrl_.pop_back();
}

HttpEventLog::~HttpEventLog() {
  cancelPending();
}

// Relies on cancel() not running the request's callback, which would erase from pending_ while
// this loop walks it.
void HttpEventLog::cancelPending() {
  for (const HttpRequestId id : pending_) http_.cancel(id);
  pending_.clear();
}

// The callback has to know its own id, which does not exist yet when the callback is made; the
// shared cell is filled in afterwards.
void HttpEventLog::get(const std::string& url, std::function<void(const HttpResult&)> done) {
  // The id is known only once get() returns; a client never calls back from inside get().
  auto id = std::make_shared<HttpRequestId>(0);
  *id = http_.get(url, kTimeout, [this, id, done = std::move(done)](const HttpResult& result) {
    // Comes off the list before done runs, so a finished request is not cancelled later.
    pending_.erase(*id);
    done(result);
  });
  pending_.insert(*id);
}

// The device id always comes first, so each further field can start with "&". Field names go in
// unencoded and must be plain text; values are encoded.
std::string HttpEventLog::requestUrl(const std::string& path, const Fields& fields) const {
  std::string url = serverUrl_ + path + "?DEVICEID=" + encodeField(deviceId_);
  for (const auto& [name, value] : fields) url += "&" + name + "=" + encodeField(value);
  return url;
}

// Gives "X" when the profile store is missing or the setting is unset in one of its forms: the
// number 0, or the text "", "N" or "0". The number test comes first because text() is read for the
// other kind.
std::string HttpEventLog::profileField(const std::string& key) const {
  if (!globals_.fbdata) return "X";
  const SettingValue value = globals_.fbdata->sRead(key);
  if (value.isNumber()) return value.number() == 0 ? "X" : value.toText();
  const std::string& text = value.text();
  if (text.empty() || text == "N" || text == "0") return "X";
  return text;
}

void HttpEventLog::addPlayer(Fields& fields) const {
  fields.emplace_back("NAME", profileField("NAME"));
  fields.emplace_back("EMAIL", profileField("EMAIL"));
}

void HttpEventLog::send(const Fields& fields) {
  const std::string url = requestUrl("/vt_log.php", fields);
  get(url, [this](const HttpResult& result) {
    // Any completed exchange that counts as ok is logged with its status. The other branch reads
    // the error field, which must be set whenever ok() is false.
    if (result.ok()) {
      log_.vtprint("Event sent, status " + std::to_string(result.status), Channel::ga);
    } else {
      log_.vtprint(std::string("Event lost: ") + httpErrorName(*result.error) + " " + result.detail,
                   Channel::ga);
    }
  });
}

void HttpEventLog::gaStartGame(const std::string& journey, const std::string& level,
                               const std::string& game) {
  // The same fields in the same order as a completed game, told apart by GS "START" and a fixed
  // score of -1.
  Fields fields = {{"ACTION", "A_GAME"}};
  addPlayer(fields);
  fields.insert(fields.end(), {{"JOURNEY", names_.journey(journey)},
                               {"LEVEL", names_.level(journey, level)},
                               {"GAME", names_.game(journey, level, game)},
                               {"GS", "START"},
                               {"SCORE", "-1"}});
  send(fields);
}

void HttpEventLog::gaCompleteGame(const std::string& journey, const std::string& level,
                                  const std::string& game, bool goldStar, int score) {
  Fields fields = {{"ACTION", "A_GAME"}};
  addPlayer(fields);
  fields.insert(fields.end(), {{"JOURNEY", names_.journey(journey)},
                               {"LEVEL", names_.level(journey, level)},
                               {"GAME", names_.game(journey, level, game)},
                               {"GS", goldStar ? "COMP_GS" : "COMP"},
                               {"SCORE", std::to_string(score)}});
  send(fields);
}

void HttpEventLog::gaCompleteLevel(const std::string& journey, const std::string& level,
                                   const std::string& status) {
  Fields fields = {{"ACTION", "A_LEVEL"}};
  addPlayer(fields);
  fields.insert(fields.end(), {{"JOURNEY", names_.journey(journey)},
                               {"LEVEL", names_.level(journey, level)},
                               {"GS", goldStarWord(status)}});
  send(fields);
}

void HttpEventLog::gaCompleteJourney(const std::string& journey, const std::string& status) {
  Fields fields = {{"ACTION", "A_JOURNEY"}};
  addPlayer(fields);
  fields.insert(fields.end(), {{"JOURNEY", names_.journey(journey)}, {"GS", goldStarWord(status)}});
  send(fields);
}

void HttpEventLog::gaLevelUnlocked(const std::string& journey, const std::string& level) {
  Fields fields = {{"ACTION", "A_LEVELUNLOCK"}};
  addPlayer(fields);
  fields.insert(fields.end(),
                {{"JOURNEY", names_.journey(journey)}, {"LEVEL", names_.level(journey, level)}});
  send(fields);
}

void HttpEventLog::gaInstall() {
  // Goes out without player or catalogue fields; requestUrl() still adds the device id.
  send({{"ACTION", "A_INSTALL"}});
}

void HttpEventLog::gaShowAd(const std::string& provider) {
  send({{"ACTION", "A_AD"}, {"PROVIDER", provider}});
}

void HttpEventLog::gaReqGameData(const std::string& journey, const std::string& level,
                                 const std::string& game) {
  // Emptied at once, so figures of the previous game are not shown while this request is under way
  // or after it fails.
  globals_.serverGameData.reset();
  // Numbers the request, so that its reply can be told from replies to earlier ones, which are not
  // cancelled.
  const std::uint64_t request = ++statisticsRequest_;
  const std::string url =
      requestUrl("/vt_reqGame.php", {{"JOURNEY", names_.journey(journey)},
                                     {"LEVEL", names_.level(journey, level)},
                                     {"GAME", names_.game(journey, level, game)}});
  get(url, [this, request, journey, level, game](const HttpResult& result) {
    // After requests 1 and 2, the counter stands at 2 and reply 1 is dropped, whether it comes
    // before or after reply 2.
    if (request != statisticsRequest_) {
      log_.vtprint("Statistics reply for an older request dropped", Channel::ga);
      return;
    }
    if (!result.ok()) {
      log_.vtprint(std::string("Statistics request failed: ") + httpErrorName(*result.error) + " " +
                       result.detail,
                   Channel::ga);
      // A failed request leaves the statistics empty and does not wake the callback.
      return;
    }
    if (const auto statistics = parseStatistics(result.body)) {
      // The figures stay text, as parsed. The journey, level and game are the catalogue keys the
      // caller passed, not the display names sent to the server, so a reader can match them to its
      // own game.
      globals_.serverGameData = nlohmann::json{{"cStart", statistics->cStart},
                                               {"cComp", statistics->cComp},
                                               {"cCompGS", statistics->cCompGS},
                                               {"cCompTotal", statistics->cCompTotal},
                                               {"journey", journey},
                                               {"level", level},
                                               {"game", game}};
    } else {
      log_.vtprint("Statistics reply without figures", Channel::ga);
    }
    // The callback is looked up when the reply comes, not when the request is made, and a copy is
    // scheduled, so replacing the global later does not affect it. It also runs after a reply
    // without figures, and then finds the statistics empty unless they were filled meanwhile.
    if (std::function<void()> callback = globals_.gaManCallback) {
      scheduler_.after(kCallbackDelayMs, std::move(callback));
    }
  });
}

}  // namespace vt
