#pragma once
// The completion celebration: which sequence of effects runs for a finished game (named per
// journey, level and game in the catalogue, the most specific winning), and the panel of
// follow-up offers (hint, post, review, message) that opens when the effects are over.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "foundation/dbug.h"
#include "game/animationStore.h"
#include "game/celebrationEffects.h"
#include "graphics/widgetContext.h"
#include "model/staticLevelGameData.h"

namespace vt {

// One offer of the panel: "HINT", "FACEBOOK", "REVIEW", "MESSAGE" (or the panel's own "EXIT").
struct CompletionAction {
  std::string actionType;
  std::function<void()> actionFunc;
};
// Shared, since the game screen may append to it after handing it over.
using CompletionActions = std::shared_ptr<std::vector<CompletionAction>>;

// The catalogue fields that choose a sequence, of one journey, level or game record.
struct SequenceFields {
  std::optional<std::string> cseq;
  std::optional<std::string> cseqdata;
};

struct SequenceChoice {
  std::string sequence = "BASIC";
  std::optional<double> sequenceData;  // nothing: no count given, or a text that is no number
};

// Journey, then level, then game: each field present replaces the one before on its own.
SequenceChoice chooseSequence(const SequenceFields& journey, const SequenceFields& level,
                              const SequenceFields& game);
// The count the effects get: the whole part of the sequence data, 1 when there is none or it
// is below 1.
int sequenceCount(const std::optional<double>& sequenceData);
// Whether a sequence name is one the celebration knows.
bool knownSequence(const std::string& sequence);

// The panel's row texts for HINT, REVIEW and MESSAGE; FACEBOOK draws its text (facebookText).
std::string panelText(const std::string& actionType);
// "Post to Facebook. Get +1 Reveal.", replaced by six draws in turn, the last hit winning.
std::string facebookText(Random& random);

class CompleteSequence {
 public:
  // `new`: reads the three catalogue records. Empty keys, a missing group or store are fatal
  // ("Missing Param").
  static std::unique_ptr<CompleteSequence> create(
      const StaticLevelGameData& catalogue, const std::string& journey, const std::string& level,
      const std::string& game, bool gs, std::optional<double> startDelay, Group* grp,
      AnimationStore* store, CelebrationEffects& effects, const WidgetContext& ui);
  // The same with the choice already made (the catalogue's fields read by the caller).
  CompleteSequence(SequenceChoice choice, std::string journey, std::string level, bool gs,
                   double startDelay, Group& grp, AnimationStore& store,
                   CelebrationEffects& effects, const WidgetContext& ui);

  // Runs the sequence's effects (they begin at the start delay) and, unless the sequence is
  // "BASIC" or the list is empty now, opens the panel when they are over, with the list's rows
  // as they are then.
  void action(CompletionActions actions);

  const std::string& sequence() const { return choice_.sequence; }
  std::optional<double> sequenceData() const { return choice_.sequenceData; }
  // The start delay plus, once `action` has run, the effects' duration.
  double eventTimer() const { return eventTimer_; }

  static constexpr const char* kPanelTag = "POSTSEQ_";

 private:
  std::optional<double> runEffects(int count);
  void openPanel(CompletionActions actions);

  SequenceChoice choice_;
  std::string journey_;
  std::string level_;
  bool gs_;
  double eventTimer_;
  Ref<Group> grp_;
  AnimationStore& store_;
  CelebrationEffects& effects_;
  const WidgetContext& ui_;
  bool acted_ = false;
};

}  // namespace vt
