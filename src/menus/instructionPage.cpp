/*
 * Turns page text into a list of PageLine values, one for each line that splitLines yields.
 * parsePageLine picks the kind by searching for a directive word, and imageLine or openLine then
 * cuts out the fields. There is no partial result: a malformed directive ends in missingParams,
 * which does not return, so code after such a check can rely on the fields.
 */
#include "menus/instructionPage.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "base/fatal.h"
#include "foundation/textUtils.h"

namespace vt {

namespace {

[[noreturn]] void missingParams(std::string_view line) {
  fatal("Missing params in (" + std::string(line) + ")");
}

bool isNameCharacter(char c) {
  // The cast matters for bytes above 127: a negative char passed to isalnum is undefined
  // behaviour.
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// A whole number of up to four digits, blanks around it allowed; no sign.
std::optional<int> smallNumber(std::string_view text) {
  const std::string digits = trim(text);
  // The limit of four digits keeps the value at 9999 or below, so it cannot overflow. "0042" gives
  // 42; "12345", "-3" and "" give nothing.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

PageLine imageLine(std::string_view line) {
  const std::size_t at = line.find("IMAGE=");
  if (at == std::string_view::npos) missingParams(line);
  const std::string_view rest = line.substr(at + 6);
  const std::size_t comma1 = rest.find(',');
  // A missing first comma is passed on as npos, so the one check below covers both commas.
  const std::size_t comma2 = comma1 == std::string_view::npos ? comma1 : rest.find(',', comma1 + 1);
  if (comma2 == std::string_view::npos) missingParams(line);
  const std::string name = trim(rest.substr(0, comma1));
  const auto width = smallNumber(rest.substr(comma1 + 1, comma2 - comma1 - 1));
  // Takes all that is left, so a third comma or a trailing word makes the number invalid. "IMAGE=
  // tree_1 , 12, 8" gives the frame "tree_1", 12 by 8.
  const auto height = smallNumber(rest.substr(comma2 + 1));
  bool nameOk = !name.empty();
  for (const char c : name) nameOk = nameOk && isNameCharacter(c);
  if (!nameOk || !width || !height) missingParams(line);
  return {PageLine::Kind::IMAGE, name, "", *width, *height};
}

PageLine openLine(std::string_view line) {
  const std::size_t at = line.find("SYSTEMOPEN=");
  if (at == std::string_view::npos) missingParams(line);
  const std::string_view rest = line.substr(at + 11);
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) missingParams(line);
  const std::string address = trim(rest.substr(0, comma));
  std::string_view label = rest.substr(comma + 1);
  // Text after a further comma is ignored; without one, find gives npos and the whole rest is
  // kept.
  label = label.substr(0, label.find(','));
  if (address.empty() || label.empty()) missingParams(line);
  // From "Help;,x" the label is first "Help;" and then "Help". The check for an empty label above
  // keeps size() - 1 from wrapping.
  return {PageLine::Kind::SYSTEMOPEN, address, trim(label.substr(0, label.size() - 1)), 0, 0};
}

}  // namespace

PageLine parsePageLine(std::string_view line) {
  if (line.find("IMAGE") != std::string_view::npos) return imageLine(line);
  if (line.find("SYSTEMOPEN") != std::string_view::npos) return openLine(line);
  if (line.find("BLANKGAPLINE") != std::string_view::npos) {
    // Blanks around the word are accepted, but "BLANKGAPLINE 2" is fatal.
    if (trim(line) != "BLANKGAPLINE") missingParams(line);
    return {PageLine::Kind::BLANKGAPLINE, "", "", 0, 0};
  }
  // Text is kept untrimmed, so leading blanks stay part of the line.
  return {PageLine::Kind::TEXT, std::string(line), "", 0, 0};
}

std::vector<PageLine> parsePage(std::string_view text) {
  std::vector<PageLine> lines;
  for (const std::string& line : splitLines(text)) lines.push_back(parsePageLine(line));
  return lines;
}

}  // namespace vt
