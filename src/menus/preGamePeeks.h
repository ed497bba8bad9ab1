#pragma once
// The pre-game screen's example buttons and players' statistics row: a tap on an example shows
// it free, asks for a peek or refuses it (the peek rule), and the statistics callback turns the
// row's placeholder into the completion percentage that opens the statistics dialog.

#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/popupExampleSolution.h"
#include "graphics/widgetContext.h"
#include "menus/_subSceneBase.h"
#include "menus/playersStats.h"
#include "model/staticLevelGameData.h"

namespace vt {

// What the peek rule needs to know of one build of the pre-game screen.
struct PeekBuild {
  bool tutorial = false;
  int hiscore = 0;
  int peekTarget = -1;
};

// The action of one example button of `screen`.
void tapExample(SubSceneBase& screen, const WidgetContext& ui, const ExampleData& example,
                const PeekBuild& build);

// The statistics callback of one build of the pre-game screen, for gaManCallback: it runs once,
// clears gaManCallback when that still holds it, and fills `row` only when the reply names
// this build's game, its numbers make sense and `current()` says the build still shows.
std::function<void()> turnOnGaMan(SubSceneBase& screen, const WidgetContext& ui, GameKeys game,
                                  Ref<Group> row, std::function<bool()> current);

}  // namespace vt
