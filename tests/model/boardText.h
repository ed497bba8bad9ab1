#pragma once
// Test boards drawn as seven lines of seven characters:
//   .  white, no letter        r  red, no letter       b  blue, no letter     x  black (void)
//   A-Z  yellow tile           a-z  green tile with that letter in upper case
//   _  blank yellow tile " "   #  white square holding "#"   0  white square holding code 0
//   %  green square without a letter

#include <array>
#include <cctype>
#include <string>

#include "model/dataGrid.h"

namespace vt::test {

using namespace vt::constants;

using BoardText = std::array<std::string, 7>;

inline DataGrid boardFrom(const BoardText& rows) {
  DataGrid grid;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const char ch = rows[static_cast<size_t>(r - 1)].at(static_cast<size_t>(c - 1));
      const unsigned char u = static_cast<unsigned char>(ch);
      if (ch == '.') continue;
      if (ch == 'r')
        grid.set(r, c, TT_RED, TS_NONE, std::nullopt);
      else if (ch == 'b')
        grid.set(r, c, TT_BLUE, TS_NONE, std::nullopt);
      else if (ch == 'x')
        grid.set(r, c, TT_BLACK, TS_NONE, std::nullopt);
      else if (ch == '_')
        grid.set(r, c, TT_YELLOW, TS_NONE, ' ');
      else if (ch == '#')
        grid.set(r, c, TT_WHITE, TS_NONE, '#');
      else if (ch == '0')
        grid.set(r, c, TT_WHITE, TS_NONE, NULL_LETTER[0]);
      else if (ch == '%')
        grid.set(r, c, TT_GREEN, TS_NONE, std::nullopt);
      else if (std::isupper(u))
        grid.set(r, c, TT_YELLOW, TS_NONE, ch);
      else if (std::islower(u))
        grid.set(r, c, TT_GREEN, TS_NONE, static_cast<char>(std::toupper(u)));
    }
  }
  return grid;
}

// A test name from a case's description: "a first move" -> "a_first_move".
inline std::string caseName(const char* description) {
  std::string name;
  for (const char* p = description; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) {
      name += *p;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// Names table cases by their description field for TEST_P suites.
struct ByName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return caseName(info.param.name);
  }
};

inline const BoardText kEmptyBoard = {".......", ".......", ".......", ".......",
                                      ".......", ".......", "......."};

}  // namespace vt::test
