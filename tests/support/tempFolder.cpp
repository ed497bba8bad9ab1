/*
 * Creates a uniquely named folder on construction, resolves the paths given to write, read and
 * exists against it, and deletes the tree on destruction.
 */
#include "support/tempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace vt::test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vt-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer ending in a null.
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = name.data();
}

TempFolder::~TempFolder() {
  // With an error_code a failed removal is not thrown; an exception leaving a destructor would end
  // the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(std::string_view relative, std::string_view text) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // The stream closes on return, flushing the text before the caller can open the file.
  return file;
}

std::string TempFolder::read(std::string_view relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream text;
  // A missing or empty file inserts nothing and only sets failbit on text, so str() is empty.
  text << in.rdbuf();
  return text.str();
}

bool TempFolder::exists(std::string_view relative) const {
  return std::filesystem::exists(path_ / relative);
}

}  // namespace vt::test
