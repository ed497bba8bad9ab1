#pragma once
// An instruction page: lines separated by CR, LF or both, empty lines ignored. A line holding
// one of the words IMAGE, SYSTEMOPEN or BLANKGAPLINE anywhere (exact case, tested in that order)
// is that directive and must have its full form; every other line is text.
//   IMAGE=<frame>,<width>,<height>   a sprite-sheet picture, sized in picture units
//   SYSTEMOPEN=<address>,<label>     a link button (the label loses its last character)
//   BLANKGAPLINE                     an empty gap

#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct PageLine {
  enum class Kind { IMAGE, SYSTEMOPEN, BLANKGAPLINE, TEXT };
  Kind kind = Kind::TEXT;
  std::string text;   // TEXT: the line; IMAGE: the frame name; SYSTEMOPEN: the address
  std::string label;  // SYSTEMOPEN
  int width = 0;      // IMAGE, in picture units
  int height = 0;
  bool operator==(const PageLine&) const = default;
};

// One line; a directive without its full form stops with "Missing params in (<line>)".
PageLine parsePageLine(std::string_view line);
std::vector<PageLine> parsePage(std::string_view text);

}  // namespace vt
