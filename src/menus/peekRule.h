#pragma once
// Whether an example solution of the pre-game screen is shown free, for one peek, or refused, and
// with which words. Pure rules over the examples, the player's best score and the peeks held; the
// pre-game screen opens the dialogs and the viewer that the verdict names.

#include <string>
#include <vector>

#include "foundation/sFuncs.h"
#include "model/staticLevelGameData.h"

namespace vt {

// The score of the first example (ascending) above the player's best; the last example's score
// when none is above it; -1 without examples.
int peekTarget(const std::vector<ExampleData>& examplesAscending, int hiscore);

struct PeekVerdict {
  enum class Kind {
    Show,     // open the example viewer
    AskPeek,  // ask whether to spend one peek, then open it
    Refuse,   // the locked dialog with `text`
    Nothing,
  };
  Kind kind = Kind::Nothing;
  std::string text;  // the refusal or the question

  bool operator==(const PeekVerdict&) const = default;
};

struct PeekFacts {
  bool tutorial = false;
  bool openDoor = false;  // OPEN_DOOR reads "YES"
  int hiscore = 0;        // the player's best, 0 when never completed
  int peekTarget = -1;
  int peeks = 0;  // peeksHeld of EYES_COUNT
};

PeekVerdict decidePeek(const ExampleData& example, const PeekFacts& facts);

}  // namespace vt
