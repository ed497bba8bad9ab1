/*
 * Holds the board size, integer codes, direction words and letter values as inline constants, so
 * several sources can include them without duplicate definitions.
 */
#pragma once
// Provisional board constants until the foundation's constants land.
namespace vt {
inline constexpr int GRID_WIDTH = 7;
inline constexpr int GRID_HEIGHT = 7;
inline constexpr int TT_YELLOW = 0;
inline constexpr int TT_BLACK = 1;
inline constexpr int TT_WHITE = 2;
inline constexpr int TT_BLUE = 3;
inline constexpr int TT_RED = 4;
inline constexpr int TT_GREEN = 5;
inline constexpr int TS_NONE = 0;
inline constexpr int TS_DL = 1;
inline constexpr int TS_DW = 2;
inline constexpr int TS_TL = 3;
inline constexpr int TS_TW = 4;
inline constexpr char NULL_LETTER = '\0';
}  // namespace vt
namespace vt {
inline constexpr const char* TD_ABOVE = "ABOVE";
inline constexpr const char* TD_BELOW = "BELOW";
inline constexpr const char* TD_LEFT = "LEFT";
inline constexpr const char* TD_RIGHT = "RIGHT";
inline constexpr const char* TD_NONE = "NONE";
// The range test guards the table index: 'A' gives 1 and 'Q', at index 16, gives 9. Lower-case
// letters and NULL_LETTER give 0.
inline int scoreLetter(char c) {
  static constexpr int values[26] = {1, 3, 4, 2, 1, 4, 2, 3, 1, 8, 5, 1, 3,
                                     1, 1, 3, 9, 1, 1, 1, 1, 4, 4, 8, 4, 9};
  return c >= 'A' && c <= 'Z' ? values[c - 'A'] : 0;
}
}  // namespace vt
