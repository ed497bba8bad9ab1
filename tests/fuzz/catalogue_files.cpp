// The catalogue's folder index ("index.txt") and parameter files ("x.txt", "j.txt"): any text
// reads, and no name taken from it reaches outside the resource folder.
#include "base/fatal.h"
#include "foundation/files.h"
#include "fuzz_support.h"

// The folders and the reader are made once per process; each input then overwrites the same two
// files, so nothing carries over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vt::fuzz::Scratch scratch("catalogue");
  static const std::filesystem::path resources = scratch.emptyFolder("resources");
  static const vt::Files files(resources, scratch.root() / "documents", vt::fuzz::quietLog());
  const std::string_view text = vt::fuzz::asText(data, size);
  vt::fuzz::writeFile(resources / "data" / "index.txt", text);
  vt::fuzz::writeFile(resources / "x.txt", text);
  try {
    for (const vt::DirEntry& entry : files.readDirWithType("data")) {
      if (entry.fileType != "DIR" && entry.fileType != "FILE") {
        vt::fuzz::finding("an index entry that is neither a folder nor a file");
      }
      if (const auto path = files.pathFor("data/" + entry.fileName, vt::Base::resource)) {
        // The check works on the path text alone. An entry named "../../a" would normalize to a
        // place beside the resource folder, and its relative path would begin with "..". The empty
        // test comes first because begin() of an empty path must not be dereferenced.
        const auto relative = path->lexically_normal().lexically_relative(resources);
        if (relative.empty() || *relative.begin() == "..") {
          vt::fuzz::finding("an index name leads outside the resource folder");
        }
      }
    }
  } catch (const vt::FatalError&) {
  }
  // A block of its own, so that a fatal error from the index does not skip the parameter file.
  try {
    files.readParamFile("x.txt");
  } catch (const vt::FatalError&) {
  }
  return 0;
}
