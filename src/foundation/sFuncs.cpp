/*
 * Keeps each settings store as a map in memory and mirrors it to a text file. Construction makes
 * the file if it is missing and then reads it; from then on a change goes into the map first and
 * the whole file is written again. Reading sorts the lines into settings, skipped lines and
 * damage, and a damaged file is rebuilt from the defaults overlaid with what was readable. Keys
 * are checked both when written and when read, which keeps the line format intact.
 */
#include "foundation/sFuncs.h"

#include <cmath>
#include <limits>

#include "base/fatal.h"
#include "foundation/atomicFile.h"
#include "foundation/constants.h"
#include "foundation/numbers.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {
bool isKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Keys are letters, digits and underscores; anything else could break the line format. A key
// longer than any the game makes is damage, not a key.
constexpr std::size_t kMaxKeyLength = 256;

bool isKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (char c : key) {
    if (!isKeyCharacter(c)) return false;
  }
  return true;
}

void checkKey(const std::string& key) {
  if (!isKey(key)) fatal("ERROR - settings key must be letters, digits and underscores: " + key);
}

// A line break inside a value would split it over two file lines, so "a", LF, "b" is written as
// "ab"; the value in memory keeps its break until the file is read again.
std::string withoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}
}  // namespace

const std::string& SettingValue::text() const {
  static const std::string none;
  return isText() ? std::get<std::string>(value_) : none;
}

std::string SettingValue::toText() const {
  return isNumber() ? numberText(number()) : text();
}

SettingsStore::SettingsStore(const Files& files, const DebugLog& log, std::string fileName,
                             SettingsMap defaults, SecondsClock nowSeconds)
    : files_(files),
      log_(log),
      fileName_(std::move(fileName)),
      defaults_(std::move(defaults)),
      nowSeconds_(std::move(nowSeconds)) {
  if (!files_.fileExists(fileName_, Base::documents)) {
    resetToDefaults();
    writeFile();
    log_.vtprint("Created " + fileName_ + " from its defaults", Channel::settings);
  }
  // Runs for a file just created too, so fresh defaults are also held as texts.
  readFile();
}

void SettingsStore::resetToDefaults() {
  memory_ = defaults_;
  memory_["CREATED"] = SettingValue(nowSeconds_());
}

SettingValue SettingsStore::sRead(const std::string& key) {
  auto found = memory_.find(key);
  if (found == memory_.end()) {
    // Goes through sWrite, so asking for an unknown key checks it and rewrites the file.
    sWrite(key, 0);
    return SettingValue(0);
  }
  if (found->second.isText()) {
    // Only the returned copy becomes a number; the map still holds the text.
    if (auto number = parseDecimal(found->second.text())) return SettingValue(*number);
  }
  return found->second;
}

void SettingsStore::sWrite(const std::string& key, SettingValue value) {
  checkKey(key);
  memory_[key] = std::move(value);
  writeFile();
}

void SettingsStore::sWriteT(const SettingsMap& values) {
  // The keys are all checked before the first value is stored, so a bad one leaves the map
  // untouched.
  for (const auto& [key, value] : values) checkKey(key);
  for (const auto& [key, value] : values) memory_[key] = value;
  writeFile();
}

void SettingsStore::clear() {
  resetToDefaults();
  writeFile();
}

void SettingsStore::writeFile() const {
  std::string text;
  for (const auto& [key, value] : memory_) {
    text += key;
    text += constants::S_SEPERATOR;
    text += withoutLineBreaks(value.toText());
    text += '\n';
  }
  const auto path = files_.pathFor(fileName_, Base::documents);
  if (!path) fatal("ERROR - settings file should exist, but does not.");
  if (auto failure = writeFileAtomic(*path, text)) {
    fatal("ERROR - settings file cannot be written: " + fileName_ + ": " + *failure);
  }
}

void SettingsStore::readFile() {
  if (!files_.fileExists(fileName_, Base::documents)) {
    fatal("ERROR - settings file should exist, but does not.");
  }
  const ReadResult read = files_.jsonFileRead(fileName_, Base::documents);
  // A line without the separator is skipped. The file is damaged when it cannot be read, when a
  // line's key is no key, or when it holds text but not one setting.
  bool damaged = !read.text;
  std::string cause = read.text ? "" : "cannot be read: " + read.error;
  SettingsMap lines;
  const std::vector<std::string> text =
      read.text ? splitLines(*read.text) : std::vector<std::string>{};
  for (const std::string& line : text) {
    auto pair = stringIntoTwo(line, constants::S_SEPERATOR);
    if (!pair) continue;
    if (!isKey(pair->first)) {
      if (!damaged) cause = "a line whose key is no key";
      damaged = true;
      continue;
    }
    // A key that appears twice keeps its last value.
    lines[pair->first] = SettingValue(std::move(pair->second));
  }
  if (!text.empty() && lines.empty() && !damaged) {
    cause = "no setting in it";
    damaged = true;
  }
  if (!damaged) {
    memory_ = std::move(lines);
    return;
  }
  // Rebuilt from the defaults and the lines that could be read, after the damaged file is kept.
  files_.recoverDamaged(
      fileName_, cause,
      "rebuilt from its defaults and " + std::to_string(lines.size()) + " readable settings");
  resetToDefaults();
  // The lines go over the defaults, so a readable CREATED replaces the fresh stamp.
  for (auto& [key, value] : lines) memory_[key] = std::move(value);
  writeFile();
}

SettingsMap settingsDefaults() {
  return {{"EYES_COUNT", 8}, {"VOLUME", 5},   {"PLAY_ADS", "NO"}, {"GS_COUNT", 0},
          {"REV_COUNT", 0},  {"REV_DONE", 0}, {"REV_ASKED", 0},   {"VOICE", "M"}};
}

SettingsMap fbdataDefaults() {
  return {{"HAVE_BEEN_ASKED", "N"}, {"LOGIN_EXISTS", "N"}, {"LOGGED_IN", "N"}};
}

int peeksHeld(const SettingValue& stored) {
  // A text gives 0, even "8": pass what sRead returns, not an entry taken from memory().
  if (!stored.isNumber()) return 0;
  const double n = stored.number();
  // Written as !(n >= 0) so that NaN fails too; 2.5, -1 and 3000000000 also give 0. The upper
  // bound keeps the cast below within int.
  if (!(n >= 0) || n != std::floor(n) || n > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(n);
}

// With no defaults, a new file still gets its CREATED line, so reading it back finds a setting and
// does not count it as damaged.
SettingsMap fbinvitesDefaults() {
  return {};
}

}  // namespace vt
