#pragma once
// Bytes of picture files for tests of the checks made before a picture is decoded.

#include <string>

namespace vt::test {

// The signature and header chunk of a PNG file declaring a picture of width x height, and
// nothing a decoder could use after them.
inline std::string pngHead(unsigned width, unsigned height) {
  std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (unsigned side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) head += static_cast<char>((side >> shift) & 0xff);
  }
  return head + std::string(16, '\0');
}

}  // namespace vt::test
