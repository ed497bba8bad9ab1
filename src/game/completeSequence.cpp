/*
 * Picks the celebration for a finished game, runs its effects and, once they have ended, opens a
 * panel of offers over the board. `create` merges three catalogue records into one choice;
 * `action` starts the effects, adds their duration to `eventTimer_` and sets the timer that opens
 * the panel. The store entry under kPanelTag is first that waiting timer and then the open panel,
 * so a cut-off ends whichever of the two is there. The panel's callbacks share one PanelState,
 * whose `closed` and `closing` flags decide whether a tap, the back key or the store still has any
 * effect.
 */
#include "game/completeSequence.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "base/fatal.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "foundation/engineScheduler.h"
#include "graphics/makeClickFunc.h"
#include "graphics/mkBack.h"

namespace vt {

namespace {

// Each name here needs its branch in `runEffects`. A name without one would yield no duration,
// which `action` treats as fatal when there are offers to show.
constexpr const char* kKnown[] = {"BASIC",           "COUPON",           "FALLING_UP",
                                  "FALLING_DOWN",    "STROLL",           "FIREWORKS_FLY",
                                  "SPARKLES_BOUNCE", "SPARKLES_QUORVEL", "STARS"};

// A number in the text, as a whole text (spaces around it allowed); nothing otherwise.
std::optional<double> asNumber(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+5" reads as 5,
  // while "+" alone leaves nothing to parse and gives no number.
  if (*begin == '+') ++begin;
  double value = 0;
  const auto [at, error] = std::from_chars(begin, end, value);
  // `at != end` turns down a number with text after it, such as "3x". The finite check is needed
  // because from_chars also reads "inf" and "nan".
  if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

Rgba colour(const Color& c) {
  return {c.r, c.g, c.b, 1};
}

// The open panel: its view, the back key it took over, and how far it has got.
struct PanelState {
  Ref<Group> view;
  // The listener in place before the panel opened. `giveBack` reinstalls it, or an empty listener
  // when there was none.
  std::optional<KeyListener> remembered;
  bool closed = false;
  // The back key was released and closes the panel on its delay: the key has decided, and
  // taps on the panel, or their actions still to run, do nothing.
  bool closing = false;
};
using Panel = std::shared_ptr<PanelState>;

// The panel's view over the board: a shade over the screen and the panel that holds `rows`.
Group& addPanelView(const WidgetContext& ui, Group& parent, const Panel& state, std::size_t rows) {
  const Scaling& l = ui.services.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH;
  Group& view = parent.add<Group>();
  view.name = "postPanel";
  state->view = view.refAs<Group>();
  Rect& shade = mkBack(ui.services.engine.mapping(), l, view, Color{0, 0, 0});
  shade.fill.a = 0.4;
  const double n = static_cast<double>(rows);
  // Each row takes 1.5 TH and a gap of TH / 4, with one more gap at the top: three rows give 0.25
  // + 3 * 1.75 = 5.5 TH. The row step in `showPanel` has to match this, or the rows run out of the
  // panel.
  Rect& panel = view.add<Rect>(W - TW / 2, TH / 4 + n * (1.5 * TH + TH / 4), 12);
  panel.anchorX = panel.anchorY = 0;
  panel.x = TW / 4;
  panel.y = 1.25 * TH;
  panel.fill = colour(constants::COLORS.MENU_BACK);
  panel.stroke = {0, 0, 0, 1};
  panel.strokeWidth = 2;
  panel.name = "panel";
  return view;
}

// The closing row: a small forward box at the right whose tap area closes the panel.
void addExitRow(const WidgetContext& ui, Group& view, double centre, const Panel& state,
                const std::function<void()>& giveBack, const std::function<void(bool)>& close) {
  const Scaling& l = ui.services.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH;
  // The panel's right edge is at W - TW / 4; the box stops TH / 4 inside it.
  const double boxRight = W - TW / 4 - TH / 4;
  Rect& box = view.add<Rect>(TW, TH, 12);
  box.x = boxRight - TW / 2;
  box.y = centre;
  box.fill = menuHeadColour();
  box.stroke = colour(constants::COLORS.DARK_BLUE);
  box.strokeWidth = 2;
  box.name = "EXIT";
  Image& icon = ui.gsi.getImage("GB_FORWARD_ONLY", TW / 3, TH / 3, view);
  icon.x = boxRight - 0.45 * TW;
  icon.y = centre;
  // The tap area is larger than the box it serves: it reaches half a tile past it on both sides
  // and fills the row's full 1.5 TH of height.
  Rect& area = view.add<Rect>(2 * TW, 1.5 * TH);
  area.anchorX = 0;
  area.x = boxRight - 1.5 * TW;
  area.y = centre;
  area.fill.a = 0;
  area.hitTestable = true;
  area.name = "EXIT_AREA";
  // `closing` is tested here as well as in the tap listener, because the back key may be released
  // between the tap and the moment this action runs. The key's own timer then does the closing,
  // and the listener is given back once.
  TapListener click = makeClickFunc(ui, box, [state, giveBack, close] {
    if (state->closing) return;
    giveBack();
    close(false);
  });
  area.onTap([state, click](const TapEvent& event) {
    if (state->closed || state->closing) return true;
    click(event);
    return true;
  });
}

// An action row: a wide box with the action's icon and text, running the action when tapped.
void addActionRow(const WidgetContext& ui, Group& view, double centre, const CompletionAction& row,
                  const Panel& state) {
  const Scaling& l = ui.services.layout;
  const double TW = l.LOCAL_TILE_W, TH = l.LOCAL_TILE_H, W = l.LOCAL_WIDTH;
  Rect& box = view.add<Rect>(W - TW, 1.5 * TH, 12);
  box.anchorX = 0;
  box.x = TW / 2;
  box.y = centre;
  box.fill = menuHeadColour();
  box.stroke = {0, 0, 0, 1};
  box.strokeWidth = 2;
  box.name = row.actionType;
  static const std::map<std::string, std::string> kIcons = {
      {"HINT", "hint"}, {"FACEBOOK", "facebook"}, {"REVIEW", "review"}, {"MESSAGE", "message"}};
  const auto icon = kIcons.find(row.actionType);
  if (icon == kIcons.end()) return;  // a row of another kind stays an empty box
  Image& picture = ui.gsi.getImage(icon->second, TW, TH, view);
  // The icon's left edge is at 0.75 TW, so its right edge is at 1.75 TW and the caption begins 10
  // units after that.
  picture.x = 0.75 * TW + TW / 2;
  picture.y = centre;
  const std::string text = row.actionType == "FACEBOOK" ? facebookText(ui.services.engine.random())
                                                        : panelText(row.actionType);
  auto caption = ui.text.smallMenuText(text, 1.75 * TW + 10, centre, OriginX::LEFT, OriginY::CENTER,
                                       W - 3 * TW);
  caption->name = row.actionType + "_TEXT";
  view.insert(std::move(caption));
  std::function<void()> func = row.actionFunc;
  // Running an offer leaves the panel open; only the exit row, the back key or the store closes
  // it. A row with no function can be tapped but does nothing.
  TapListener click = makeClickFunc(ui, box, [state, func] {
    if (func && !state->closing) func();
  });
  box.onTap([state, click](const TapEvent& event) {
    if (state->closed || state->closing) return true;
    click(event);
    return true;
  });
}

// The back key closes the panel BACK_KEY_DELAY ms after its release; once the panel has closed
// some other way the key is left to whoever handles it next.
void closeOnBackKey(const WidgetContext& ui, AnimationStore& store, const Panel& state,
                    const std::function<void()>& giveBack, const std::function<void(bool)>& close) {
  Engine& e = ui.services.engine;
  setBackKey(ui.services.globals, [state, &store, &e, giveBack, close](const KeyInput& key) {
    // Everything but the release of the back key ends here. While the panel is open the key's
    // other phases are still claimed, so that no other handler acts on the press; other keys are
    // not claimed.
    if (key.keyName != kBackKey || key.phase != "up")
      return !state->closed && key.keyName == kBackKey;
    if (state->closed) return false;
    // A second release during the delay is swallowed, so only one closing timer is ever set.
    if (state->closing) return true;
    // Set at the release and not when the timer fires, so that the rows are dead for the whole
    // delay.
    state->closing = true;
    const std::string tag = store.tag("POSTSEQ_BK");
    const TimerId t =
        e.timers().after(constants::BACK_KEY_DELAY, [&store, tag, giveBack, close, state] {
          store.complete(tag);
          // The store may have closed the panel during the delay. The listener is then left as it
          // is, since something else may have set the key by now.
          if (state->closed) return;
          giveBack();
          close(false);
        });
    // Registered so that a cut-off of the store also cancels the delayed closing.
    store.add(tag, {.timer = t}).on();
    return true;
  });
}

// The panel with the list as it is now and its own closing row, held in the store under the
// panel's tag until it closes.
void showPanel(const WidgetContext& ui, AnimationStore& store, Group& parent,
               const std::vector<CompletionAction>& actions) {
  // A copy, so the EXIT row does not end up in the list shared with the caller, and later
  // additions to that list do not reach an open panel.
  std::vector<CompletionAction> rows = actions;
  rows.push_back({"EXIT", nullptr});
  auto state = std::make_shared<PanelState>();
  // Has to be read before `closeOnBackKey` puts the panel's own listener in its place.
  state->remembered = ui.services.globals.storeBackKeyFunc;
  Globals& globals = ui.services.globals;
  // `fromStore` tells that the store is already ending the entry, so it must not be completed
  // again. `closed` is set before anything else happens, which makes a nested or repeated call
  // return at once.
  auto close = [state, &store](bool fromStore) {
    if (state->closed) return;
    state->closed = true;
    if (Group* view = state->view.get()) view->removeSelf();
    if (!fromStore) store.complete(CompleteSequence::kPanelTag);
  };
  auto giveBack = [state, &globals] {
    setBackKey(globals, state->remembered.value_or(KeyListener{}));
  };

  Group& view = addPanelView(ui, parent, state, rows.size());
  const double TH = ui.services.layout.LOCAL_TILE_H;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The first row starts TH / 4 below the panel's top at 1.25 TH, and each further row 1.75 TH
    // lower: the tops are at 1.5, 3.25 and 5 TH.
    const double top = 1.5 * TH + static_cast<double>(i) * 1.75 * TH;
    const double centre = top + 0.75 * TH;
    if (rows[i].actionType == "EXIT") {
      addExitRow(ui, view, centre, state, giveBack, close);
    } else {
      addActionRow(ui, view, centre, rows[i], state);
    }
  }
  closeOnBackKey(ui, store, state, giveBack, close);
  // Soft and hard cut-offs both close the view, but neither gives the back key back; the panel's
  // listener then answers false for it because `closed` is set.
  store
      .add(CompleteSequence::kPanelTag,
           {.softAlways = [close] { close(true); }, .hard = [close] { close(true); }})
      .on();
}

}  // namespace

// The two fields are merged apart from each other: a journey with STARS and "2", a level with only
// "3" and a game with only COUPON give COUPON with 3.
SequenceChoice chooseSequence(const SequenceFields& journey, const SequenceFields& level,
                              const SequenceFields& game) {
  SequenceChoice choice;
  for (const SequenceFields* record : {&journey, &level, &game}) {
    if (record->cseq) choice.sequence = *record->cseq;
    // A field that is present but no number clears the count found so far: "4" on the level and
    // "many" on the game leave no count, and `sequenceCount` then gives 1.
    if (record->cseqdata) choice.sequenceData = asNumber(*record->cseqdata);
  }
  return choice;
}

int sequenceCount(const std::optional<double>& sequenceData) {
  // Written as a negated comparison so that a NaN also ends up as 1. 0.5 gives 1, and 3.7 goes on
  // to be cut to 3.
  if (!sequenceData || !(*sequenceData >= 1)) return 1;
  constexpr double kMost = 1e6;  // keeps the cast defined; content counts are small
  return static_cast<int>(std::floor(std::min(*sequenceData, kMost)));
}

bool knownSequence(const std::string& sequence) {
  return std::find(std::begin(kKnown), std::end(kKnown), sequence) != std::end(kKnown);
}

std::string panelText(const std::string& actionType) {
  if (actionType == "HINT") return "Hint to Improve your Game play.";
  if (actionType == "REVIEW") return "Please Review our App.";
  if (actionType == "MESSAGE") return "You've got a message.";
  return "";
}

std::string facebookText(Random& random) {
  std::string text = "Post to Facebook. Get +1 Reveal.";
  const std::pair<int, const char*> draws[] = {
      {10, "Boast on Facebook. Get +1 Reveal."},
      {20, "If you've got it, flaunt it. Display your greatness."},
      {20, "Alert them to your awesomeness."},
      {30, "Shout your superiority."},
      {30, "Brag on your brilliance."},
      {30, "Inform on your intelligence."},
  };
  // All six draws are made even after a hit, so the number of values taken from `random` does not
  // depend on the outcome. Draws of 10, 3, 10, 1, 2, 5 hit the first and third entries, and the
  // third text stays.
  for (const auto& [n, replacement] : draws) {
    if (random.upTo(n) == 10) text = replacement;
  }
  return text;
}

std::unique_ptr<CompleteSequence> CompleteSequence::create(
    const StaticLevelGameData& catalogue, const std::string& journey, const std::string& level,
    const std::string& game, bool gs, std::optional<double> startDelay, Group* grp,
    AnimationStore* store, CelebrationEffects& effects, const WidgetContext& ui) {
  // A start delay of 0 is accepted; only an absent one is fatal. The pointers are tested here
  // because they are dereferenced below.
  if (journey.empty() || level.empty() || game.empty() || !startDelay || grp == nullptr ||
      store == nullptr) {
    fatal("Missing Param");
  }
  const JourneyData& j = catalogue.getJourneyData(journey);
  const LevelData& l = catalogue.getJourneyLevelData(journey, level);
  const GameSummaryData& g = catalogue.getJourneyLevelGameData(journey, level, game);
  SequenceChoice choice =
      chooseSequence({j.cseq, j.cseqdata}, {l.cseq, l.cseqdata}, {g.cseq, g.cseqdata});
  return std::make_unique<CompleteSequence>(std::move(choice), journey, level, gs, *startDelay,
                                            *grp, *store, effects, ui);
}

CompleteSequence::CompleteSequence(SequenceChoice choice, std::string journey, std::string level,
                                   bool gs, double startDelay, Group& grp, AnimationStore& store,
                                   CelebrationEffects& effects, const WidgetContext& ui)
    : choice_(std::move(choice)),
      journey_(std::move(journey)),
      level_(std::move(level)),
      gs_(gs),
      eventTimer_(startDelay),
      grp_(grp.refAs<Group>()),
      store_(store),
      effects_(effects),
      ui_(ui) {
  // A content mistake in the name must not cost the celebration: the basic one runs instead.
  if (!knownSequence(choice_.sequence)) {
    // On no channel, so it shows whenever the log does: a content mistake to put right.
    ui_.services.log.vtprint("Unknown celebration " + choice_.sequence + ", running BASIC");
    choice_.sequence = "BASIC";
  }
}

// Starts the effects for the chosen name and gives the time until the last has ended, counted from
// the start delay. Gives nothing when the group has gone, and for BASIC, which never leads to a
// panel.
std::optional<double> CompleteSequence::runEffects(int count) {
  CelebrationEffects& fx = effects_;
  Group* grp = grp_.get();
  if (grp == nullptr) return std::nullopt;
  AnimationStore* store = &store_;
  const std::string variant = gs_ ? "GS" : "COMP";
  const double at = eventTimer_;
  const std::string& s = choice_.sequence;
  if (s == "BASIC") {
    fx.BasicTile(variant, at, grp, store);
    return std::nullopt;
  }
  if (s == "COUPON") return fx.CouponTile(variant, count, at, grp, store);
  if (s == "FALLING_UP") return fx.FallingUp(variant, count, at, grp, store);
  if (s == "FALLING_DOWN") return fx.FallingDown(variant, count, at, grp, store);
  if (s == "STROLL") {
    return gs_ ? fx.BouncingTileStroll(variant, count, at, grp, store)
               : fx.BouncingTile(variant, count, at, grp, store, false);
  }
  if (s == "FIREWORKS_FLY") {
    // The tile effect goes first because its duration sets how long the fireworks last; both begin
    // at the same delay. The sparkles below work the same way.
    const double d = fx.FlyingTile(variant, count, at, grp, store);
    if (gs_) fx.Fireworks(at, d, grp, store);
    return d;
  }
  if (s == "SPARKLES_BOUNCE" || s == "SPARKLES_QUORVEL") {
    const double d = fx.BouncingTile(variant, count, at, grp, store, s == "SPARKLES_QUORVEL");
    if (gs_) fx.Sparkles(at, d, grp, store);
    return d;
  }
  if (s == "STARS") {
    if (!gs_) return fx.SpinningTile(variant, 6, at, grp, store).duration;
    // The catalogue's count plays no part in STARS. For GS, tiles and stars share a total of 8: a
    // draw of 3 gives 3 tiles and 5 stars.
    const int t = ui_.services.engine.random().upTo(7);
    SpinResult spun = fx.SpinningTile(variant, t, at, grp, store);
    fx.resetStarCounter();
    // The tiles' places are handed on so that the stars keep clear of them.
    SpinResult stars = fx.Stars(at, grp, store, 8 - t, std::move(spun.positions));
    // The longer of the two counts, plus a second: 4000 and 5200 give 6200.
    return std::max(spun.duration, stars.duration) + 1000;
  }
  return std::nullopt;
}

// Works once; later calls do nothing. The list is tested for being empty now, but its rows are
// read only when the panel opens.
void CompleteSequence::action(CompletionActions actions) {
  if (acted_) return;
  acted_ = true;
  const std::optional<double> duration = runEffects(sequenceCount(choice_.sequenceData));
  if (choice_.sequence == "BASIC") return;
  if (!actions || actions->empty()) return;
  // BASIC has already returned, so no duration here means that no effect was started.
  if (!duration) fatal("CS (" + choice_.sequence + ") did not calculate duration");
  // With a start delay of 500 and effects of 3500 ms, the panel opens 4000 ms after this call.
  eventTimer_ += *duration;
  openPanel(std::move(actions));
}

void CompleteSequence::openPanel(CompletionActions actions) {
  AnimationStore& store = store_;
  const WidgetContext& ui = ui_;
  Ref<Group> grp = grp_;
  // The timer captures the store, the context and the group's Ref but not `this`, so it does not
  // need this object to be alive when it fires. The store and the context must be.
  const TimerId timer = ui.services.engine.timers().after(eventTimer_, [&store, &ui, grp, actions] {
    // Ends the timer's entry first, because `showPanel` adds the open panel under the same tag.
    store.complete(kPanelTag);
    if (Group* g = grp.get()) showPanel(ui, store, *g, *actions);
  });
  store_.add(kPanelTag, {.timer = timer}).on();
}

}  // namespace vt
