#pragma once
// Key-value settings stores, one per documents file ("settings.txt", "fbdata.txt",
// "fbinvites.txt"). A store is held in memory and its file rewritten whole, atomically, on
// every change. File lines are KEY##VALUE with a line feed; there is no header.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/dbug.h"
#include "foundation/files.h"

namespace vt {

// A stored value: a number or a text. Values read from a file stay texts until changed;
// sRead shows a text that is a decimal number as that number.
class SettingValue {
 public:
  SettingValue() : value_(0.0) {}
  SettingValue(int number) : value_(static_cast<double>(number)) {}
  SettingValue(long number) : value_(static_cast<double>(number)) {}
  SettingValue(long long number) : value_(static_cast<double>(number)) {}
  SettingValue(double number) : value_(number) {}
  SettingValue(std::string text) : value_(std::move(text)) {}
  SettingValue(const char* text) : value_(std::string(text)) {}

  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isText() const { return !isNumber(); }
  // The number; 0 for a text.
  double number() const { return isNumber() ? std::get<double>(value_) : 0.0; }
  // The text; empty for a number (see toText for the written form).
  const std::string& text() const;
  // The value as the file holds it: a whole number without a fraction, or the text.
  std::string toText() const;

  friend bool operator==(const SettingValue&, const SettingValue&) = default;

 private:
  std::variant<double, std::string> value_;
};

using SettingsMap = std::map<std::string, SettingValue>;

class SettingsStore {
 public:
  using SecondsClock = std::function<std::int64_t()>;  // wall clock, seconds since the epoch

  // Opens the store over a documents file; a missing file is first made from the defaults and
  // stamped CREATED. An existing file is taken as it is: defaults it lacks are not added.
  SettingsStore(const Files& files, const DebugLog& log, std::string fileName, SettingsMap defaults,
                SecondsClock nowSeconds);

  // The value of a key; a missing key is set to 0 (and written) first.
  SettingValue sRead(const std::string& key);
  void sWrite(const std::string& key, SettingValue value);
  // Sets every key of the map and rewrites the file once.
  void sWriteT(const SettingsMap& values);
  // Back to the defaults with a fresh CREATED; every other key is gone.
  void clear();

  const std::string& fileName() const { return fileName_; }
  const SettingsMap& memory() const { return memory_; }

 private:
  void writeFile() const;
  void readFile();
  void resetToDefaults();

  const Files& files_;
  const DebugLog& log_;
  std::string fileName_;
  SettingsMap defaults_;
  SecondsClock nowSeconds_;
  SettingsMap memory_;
};

// The peeks a stored EYES_COUNT stands for: a whole number of 0 or more, anything else 0, so a
// damaged count is never shown, spent or paid into as a negative or fractional one.
int peeksHeld(const SettingValue& stored);

// The defaults of the three stores.
SettingsMap settingsDefaults();
SettingsMap fbdataDefaults();
SettingsMap fbinvitesDefaults();

}  // namespace vt
