// The spoken completion messages: the list in tools/voices/messages.txt is well formed, every
// clip it promises is shipped under messages/ and decodes, the two voices really differ, and the
// catalogue names only listed messages.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content_audio.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

struct VoiceMessage {
  std::string name;
  std::string kind;  // "voice" (M_ and F_ clips) or "shared" (S_ clips)
  std::string goldWords;
  std::string doneWords;
};

std::vector<std::string> splitBars(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '|')) fields.push_back(field);
  return fields;
}

std::vector<VoiceMessage> readMessageList() {
  std::ifstream in(fs::path(VT_SOURCE_DIR) / "tools/voices/messages.txt");
  EXPECT_TRUE(in.good()) << "tools/voices/messages.txt is missing";
  std::vector<VoiceMessage> messages;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto fields = splitBars(line);
    EXPECT_EQ(fields.size(), 4u) << "not NAME|KIND|gold-star words|other words: " << line;
    if (fields.size() != 4) continue;
    messages.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return messages;
}

// The clip files of one message, as the completion looks them up: "S_" + name for a shared
// message, the voice letter and "_" + name otherwise, then "_GS" or "_COMP" and ".mp3".
std::vector<std::string> clipsOf(const VoiceMessage& message) {
  std::vector<std::string> clips;
  const std::vector<std::string> prefixes = message.kind == "shared"
                                                ? std::vector<std::string>{"S_"}
                                                : std::vector<std::string>{"M_", "F_"};
  for (const auto& prefix : prefixes) {
    for (const char* suffix : {"_GS", "_COMP"}) {
      clips.push_back(prefix + message.name + suffix + ".mp3");
    }
  }
  return clips;
}

bool isMessageName(const std::string& name) {
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST(VoiceMessageList, NamesAreUniqueWordsWithAKindAndTwoDifferentLines) {
  const auto messages = readMessageList();
  ASSERT_FALSE(messages.empty());
  std::set<std::string> names;
  for (const auto& message : messages) {
    SCOPED_TRACE(message.name);
    // Letters and digits only: "_" separates the prefix and the suffix in the clip names.
    EXPECT_TRUE(isMessageName(message.name));
    EXPECT_TRUE(names.insert(message.name).second) << "listed twice";
    EXPECT_TRUE(message.kind == "voice" || message.kind == "shared") << message.kind;
    EXPECT_FALSE(message.goldWords.empty());
    EXPECT_FALSE(message.doneWords.empty());
    EXPECT_NE(message.goldWords, message.doneWords);
  }
}

class VoiceClips : public MixerSuite {};

TEST_F(VoiceClips, EveryListedClipDecodesWithASaneLengthAndLevel) {
  for (const auto& message : readMessageList()) {
    for (const auto& clip : clipsOf(message)) {
      SCOPED_TRACE(clip);
      const auto decoded = decode("messages/" + clip);
      ASSERT_TRUE(decoded.has_value()) << "missing or does not decode";
      EXPECT_GE(decoded->durationMs, 800.0);
      EXPECT_LE(decoded->durationMs, 7000.0);
      expectNormalised(*decoded);
    }
  }
}

TEST_F(VoiceClips, MaleAndFemaleClipsOfAMessageSoundDifferent) {
  for (const auto& message : readMessageList()) {
    if (message.kind != "voice") continue;
    for (const char* suffix : {"_GS", "_COMP"}) {
      SCOPED_TRACE(message.name + suffix);
      const auto male = decode("messages/M_" + message.name + suffix + ".mp3");
      const auto female = decode("messages/F_" + message.name + suffix + ".mp3");
      ASSERT_TRUE(male.has_value() && female.has_value());
      EXPECT_NE(male->samples, female->samples);
    }
  }
}

TEST(VoiceClipFolder, HoldsExactlyTheListedClips) {
  // A shared message has no M_ or F_ clips: the game would never play them, since it takes the
  // S_ clip first.
  std::set<std::string> expected;
  for (const auto& message : readMessageList()) {
    for (const auto& clip : clipsOf(message)) expected.insert(clip);
  }
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(resourcePath("messages"))) {
    found.insert(entry.path().filename().string());
  }
  EXPECT_EQ(found, expected);
}

// The value of MESSAGE in one x.txt by the param-file rules: lines split at the first ":", the
// first line without one ends the file, a later key replaces an earlier one.
std::optional<std::string> messageKey(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<std::string> value;
  std::string line;
  std::stringstream lines(text.str());
  while (std::getline(lines, line)) {
    std::stringstream parts(line);
    std::string piece;
    while (std::getline(parts, piece, '\r')) {
      if (piece.empty()) continue;
      const auto colon = piece.find(':');
      if (colon == std::string::npos) return value;
      if (piece.substr(0, colon) == "MESSAGE") value = piece.substr(colon + 1);
    }
  }
  return value;
}

TEST(VoiceClipFolder, TheCatalogueNamesOnlyListedMessages) {
  std::set<std::string> listed;
  for (const auto& message : readMessageList()) listed.insert(message.name);
  const fs::path grids = resourcePath("data/GRIDS");
  if (!fs::exists(grids)) GTEST_SKIP() << "no level catalogue yet";
  for (const auto& entry : fs::recursive_directory_iterator(grids)) {
    if (entry.path().filename() != "x.txt") continue;
    const auto message = messageKey(entry.path());
    if (!message) continue;
    EXPECT_TRUE(listed.count(*message))
        << entry.path() << " names the unlisted message '" << *message << "'";
  }
}

}  // namespace
}  // namespace vt
