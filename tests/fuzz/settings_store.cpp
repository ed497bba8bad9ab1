// The settings stores: any file opens (rebuilt when damaged), and what the store then writes
// reads back as it was, with no second rebuild.
#include "base/fatal.h"
#include "foundation/files.h"
#include "foundation/sFuncs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vt::fuzz::Scratch scratch("settings");
  // Emptied for each input, so a damaged copy found later belongs to this one.
  const std::filesystem::path documents = scratch.emptyFolder("documents");
  const vt::Files files(scratch.root(), documents, vt::fuzz::quietLog());
  vt::fuzz::writeFile(documents / "settings.txt", vt::fuzz::asText(data, size));
  // A fixed time keeps CREATED from changing between runs of the same input.
  const auto clock = [] { return std::int64_t{1767225600}; };
  try {
    vt::SettingsStore store(files, vt::fuzz::quietLog(), "settings.txt", vt::settingsDefaults(),
                            clock);
    store.sRead("VOLUME");
    // Makes the store write its file even when the input opened without a rebuild.
    store.sWrite("EYES_COUNT", 7);
    const vt::SettingsStore again(files, vt::fuzz::quietLog(), "settings.txt",
                                  vt::settingsDefaults(), clock);
    // The first damaged copy may come from the input itself; a second would mean the store's own
    // output was unreadable.
    if (std::filesystem::exists(documents / "settings.txt.damaged-2")) {
      vt::fuzz::finding("a rebuilt settings file is damaged again");
    }
    // Equal sizes, together with finding each key below, prove that both stores hold the same
    // keys.
    if (again.memory().size() != store.memory().size()) {
      vt::fuzz::finding("a settings file reads back with other keys");
    }
    for (const auto& [key, value] : store.memory()) {
      const auto found = again.memory().find(key);
      // Compares the values as text, so a difference in kind alone is not reported.
      if (found == again.memory().end() || found->second.toText() != value.toText()) {
        vt::fuzz::finding("a setting reads back different");
      }
    }
  } catch (const vt::FatalError&) {
  }
  return 0;
}
