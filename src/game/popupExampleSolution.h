#pragma once
// The example-solution viewer: a modal overlay that shows one stored example solution of a game
// (its finished board, letters, moves and score) laid out like the game screen, with a DONE
// button where PLAY would be and no way to play. Its DONE and the back key give the back key
// back to the listener installed when it opened, then run the caller's okFunc, which closes it.

#include <functional>
#include <string>

#include "engine/scenes.h"
#include "foundation/files.h"
#include "graphics/widgetContext.h"

namespace vt {

inline constexpr const char* kExampleSolution = "popupExampleSolution";

struct ExampleSolutionParams {
  std::string es;                  // resource path of the example's game file
  std::function<void()> okFunc{};  // closes the overlay
};

// Registers the overlay scene "popupExampleSolution".
void addExampleSolutionViewer(SceneManager& scenes, const WidgetContext& ui);
// Shows the viewer modally with a fade of 0 ms.
void showExampleSolution(SceneManager& scenes, ExampleSolutionParams params);

}  // namespace vt
