/*
 * Cuts, joins and rewrites byte strings without a locale: whitespace, line ends and letter case
 * are fixed ASCII sets, so bytes above 0x7f count as ordinary characters. The functions read a
 * view and return strings that own their bytes, so a result stays valid after the input is gone.
 * The line and word splitters use the same scan: skip separators, run to the next one, keep what
 * lies between.
 */
#include "foundation/textUtils.h"

namespace vt {

namespace {
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isLineEnd(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !isLineEnd(text[end])) ++end;
    // A text that ends in line breaks leaves end equal to at on the last round; the test keeps
    // that from adding an empty line.
    if (end > at) lines.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return lines;
}

std::optional<std::pair<std::string, std::string>> stringIntoTwo(std::string_view text,
                                                                 std::string_view separator) {
  // An empty separator is found at 0, which gives an empty first part and the whole text as the
  // second.
  const std::size_t found = text.find(separator);
  if (found == std::string_view::npos) return std::nullopt;
  return std::make_pair(std::string(text.substr(0, found)),
                        std::string(text.substr(found + separator.size())));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty from would be found at the same place on each search, so the loop below would not
  // end.
  if (from.empty()) return std::string(text);
  std::string result;
  std::size_t at = 0;
  for (std::size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, at)) {
    result.append(text.substr(at, found - at));
    result.append(to);
    // The search goes on behind the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "a" gives "aa".
    at = found + from.size();
  }
  result.append(text.substr(at));
  return result;
}

std::string toUpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::vector<std::string> toChar(std::string_view text) {
  std::vector<std::string> characters;
  characters.reserve(text.size());
  for (char c : text) characters.emplace_back(1, c);
  return characters;
}

std::vector<std::string> toWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isSpace(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    if (end > at) words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::vector<std::string> toWordsSmart(std::string_view text, std::size_t maxLength) {
  std::vector<std::string> lines;
  for (const std::string& word : toWords(text)) {
    if (lines.empty()) {
      lines.push_back(word);
      continue;
    }
    std::string joined = lines.back() + " " + word;
    // With maxLength 8, "one" and "two" join to 7 bytes and stay on a line; a further "six" would
    // make 11 and opens the next.
    if (joined.size() >= maxLength) {
      lines.push_back(word);
    } else {
      lines.back() = std::move(joined);
    }
  }
  return lines;
}

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string controlsAsBlanks(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    // Where char is signed, bytes from 0x80 up are negative; without the cast they would compare
    // below 0x20 and UTF-8 text would be blanked.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return line;
}

}  // namespace vt
