#pragma once
// The instruction browser: the tree of folders and pages under data/INSTRUCTIONS, one scene per
// folder. A folder that holds a page shows it as a scrolling page of tile-font text, pictures
// and link buttons; any other folder lists its sub-folders as entries one level down. Every
// scene has a header with its title and an exit icon; the exit icon and the back key go one
// level up, and from the top scene back to the menu.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "engine/scroll_view.h"
#include "foundation/dbug.h"
#include "foundation/files.h"
#include "graphics/widgetContext.h"

namespace vt {

inline constexpr const char* kInstructionsTop = "INFO";
inline constexpr const char* kInstructionsDir = "data/INSTRUCTIONS";

// What a browser scene is gone to with.
struct BrowserParams {
  std::string dir;       // resource path of its folder
  std::string title;     // its header
  std::string mainMenu;  // the menu scene, handed down unchanged
};

class InstructionBrowser {
 public:
  explicit InstructionBrowser(const WidgetContext& ui) : ui_(ui) {}
  InstructionBrowser(const InstructionBrowser&) = delete;
  InstructionBrowser& operator=(const InstructionBrowser&) = delete;

  // Goes to the top scene "INFO" (made when it does not exist) with a fade.
  void openInstructions(const std::string& mainMenu);

  // Registers the browser scene `name` with the scene manager.
  void mkScene(const std::string& name);

  // The header: backdrop, header band, exit icon and title.
  std::unique_ptr<Group> menuScreen(std::string_view title, std::function<void()> exitAction);
  // A menu entry or link button: "# " and the label, left edge at x, centred on y.
  std::unique_ptr<Group> menuItem(std::string_view label, std::function<void()> action, double x,
                                  double y);
  // The scrolling view of a page; the path only names it in the debug log.
  std::unique_ptr<ScrollView> scrollView(std::string_view pageText, std::string_view path);

  // Browser scenes that exist, by name; a scene removes itself when the engine destroys it.
  std::set<std::string> SCENE_TABLE;

  // Goes to a browser scene, making it first when it does not exist.
  void goTo(const std::string& name, BrowserParams params);

  const WidgetContext& ui() const { return ui_; }
  const Files& files() const { return ui_.services.files; }

 private:
  const WidgetContext& ui_;
};

}  // namespace vt
