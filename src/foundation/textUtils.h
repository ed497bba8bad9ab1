#pragma once
// Small text utilities shared by the readers and the screens.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {

// The lines of a text split at every run of carriage returns and line feeds; no empty lines.
std::vector<std::string> splitLines(std::string_view text);

// The text before and after the first occurrence of separator; nothing when it does not occur.
std::optional<std::pair<std::string, std::string>> stringIntoTwo(std::string_view text,
                                                                 std::string_view separator);

// Every occurrence of from replaced by to, in one pass from left to right.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string toUpperAscii(std::string_view text);

// The single characters (bytes) of a text, in order.
std::vector<std::string> toChar(std::string_view text);

// The runs of non-whitespace characters of a text.
std::vector<std::string> toWords(std::string_view text);

// Words joined into lines with one blank; a word that would bring a line to maxLength or more
// opens the next line, so a line stays shorter than maxLength unless it is one longer word.
std::vector<std::string> toWordsSmart(std::string_view text, std::size_t maxLength);

// The text without leading and trailing whitespace.
std::string trim(std::string_view text);

// The text with every control character (line breaks and NUL included) as a blank, so that a
// message quoting a damaged file stays one whole line.
std::string controlsAsBlanks(std::string_view text);

}  // namespace vt
