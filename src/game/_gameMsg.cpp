/*
 * Runs a queue of text records through their states, one step per tick, so that one text at a time
 * holds the middle of the band. tick() picks the next step; fades and hold timers started there
 * set the state that a later tick acts on. The standing title is a record like the others: it is
 * made when the queue is empty and fades out when a message is waiting. Records are shared, and
 * the callbacks hold them weakly, so dropping the queue is enough to make late callbacks harmless.
 */
#include "game/_gameMsg.h"

#include <algorithm>

#include "base/fatal.h"
#include "foundation/constants.h"

namespace vt {

namespace {
constexpr double T = constants::EVENT_TINY_TIME_LAPSE;

Group& needGroup(Group* group) {
  if (group == nullptr) fatal("Missing param (parentGroup)");
  return *group;
}

// The states a waiting message may interrupt. BFI and BFF are left out because tick() returns
// before it gets here while one of them is running.
bool isShowing(GameMsg::Status s) {
  using S = GameMsg::Status;
  return s == S::FI || s == S::BD || s == S::ED || s == S::BFO || s == S::SF;
}
}  // namespace

GameMsg::GameMsg(const WidgetContext& ui, Group* parentGroup)
    : ui_(ui),
      parent_(needGroup(parentGroup)),
      centerX_(ui.services.layout.LOCAL_WIDTH / 2),
      centerY_(ui.services.layout.LOCAL_TITLE_CY) {
  schedule(kFirstTickMs);
}

// The ticker may go with its band while the engine lives on, or with the engine itself (whose
// clock is gone by then): so it cancels nothing here, and a tick or fade that comes after it
// finds it gone and does nothing.
GameMsg::~GameMsg() = default;

void GameMsg::schedule(double ms) {
  std::weak_ptr<char> alive = life_.watch();
  // The timer is one-shot; tick() sets the next one. The watch is tested first because the ticker
  // may be gone when the timer fires.
  rescheduleTimer_ = ui_.services.engine.timers().after(ms, [this, alive] {
    if (!alive.expired()) tick();
  });
}

GameMsg::RecordPtr GameMsg::makeRecord(std::string_view text, Status status) {
  // The parent group takes ownership of the text below, so the record keeps a Ref that turns null
  // if the group drops it.
  auto object = ui_.text.mediumText(text, centerX_, centerY_);
  object->alpha = 0;
  object->name = "ticker";
  auto record = std::make_shared<Record>();
  record->text = object->refAs<BitmapText>();
  record->str = std::string(text);
  record->status = status;
  parent_.insert(std::move(object));
  return record;
}

void GameMsg::flash(std::string_view text, Status status) {
  if (text.empty()) fatal("Missing param (string) in flash");
  if (text == "CLEAR") {
    clear();
    return;
  }
  messages_.push_back(makeRecord(text, status));
}

void GameMsg::setBackgroundText(std::string_view text) {
  dropAll();
  backgroundText_ = std::string(text);
  hasBackground_ = true;
  // Makes tick() show the next title at full alpha at once; later returns of the title fade in.
  firstTimeBK_ = true;
}

void GameMsg::clear() {
  dropAll();
}

void GameMsg::pause() {
  ui_.services.engine.timers().cancel(rescheduleTimer_);
  rescheduleTimer_ = 0;
  dropAll();
}

void GameMsg::resume() {
  if (!ticking()) schedule(kFirstTickMs);
}

bool GameMsg::ticking() const {
  return rescheduleTimer_ != 0 && ui_.services.engine.timers().pending(rescheduleTimer_);
}

// A record's fade and hold both end with it: a hold left running would move a dropped record
// on, so clearing cancels the hold timer as well as the transition.
void GameMsg::stop(Record& record) {
  ui_.services.engine.transitions().cancel(record.fade);
  ui_.services.engine.timers().cancel(record.hold);
  record.fade = {};
  record.hold = 0;
}

void GameMsg::dropAll() {
  // Stopping comes before removal, so that no fade or hold is still tied to the text when it goes.
  for (const auto& record : messages_) {
    stop(*record);
    if (auto* text = record->text.get()) text->removeSelf();
  }
  messages_.clear();
}

void GameMsg::fade(const RecordPtr& record, double alpha, double ms, Status whenDone) {
  BitmapText* text = record->text.get();
  // With the text gone there is nothing to fade; the state still moves on, or the record would
  // block the queue for good.
  if (text == nullptr) {
    record->status = whenDone;
    return;
  }
  std::weak_ptr<Record> weak = record;
  record->fade = ui_.services.engine.transitions().to(*text, {.alpha = alpha},
                                                      {.time = ms, .onComplete = [weak, whenDone] {
                                                         if (auto r = weak.lock()) {
                                                           r->fade = {};
                                                           r->status = whenDone;
                                                         }
                                                       }});
}

void GameMsg::tick() {
  // The next tick is set first, because the returns further down would otherwise end the ticking.
  schedule(kTickMs);

  // Finished records go before the empty test, so the title can come back in the same tick that
  // removes the last message.
  std::erase_if(messages_, [](const RecordPtr& r) {
    if (r->status != Status::D) return false;
    if (auto* text = r->text.get()) text->removeSelf();
    return true;
  });

  if (messages_.empty() && hasBackground_) {
    RecordPtr title = makeRecord(backgroundText_, Status::SF);
    messages_.push_back(title);
    if (firstTimeBK_) {
      title->text->alpha = 1;
      firstTimeBK_ = false;
    } else {
      // The title counts as SF from the start of its fade, so a message can interrupt it half-way.
      fade(title, 1, T, Status::SF);
    }
  }

  const bool fading = std::any_of(messages_.begin(), messages_.end(), [](const RecordPtr& r) {
    return r->status == Status::BFI || r->status == Status::BFF;
  });
  // A running fade-in or fast fade-out holds up the whole queue until its callback changes the
  // state; this keeps two texts from overlapping.
  if (fading) return;

  for (const RecordPtr& record : messages_) {
    switch (record->status) {
      case Status::Q: {
        const bool preempt = std::any_of(messages_.begin(), messages_.end(),
                                         [](const RecordPtr& r) { return isShowing(r->status); });
        // The waiting record stays Q here. The shown ones fade to D, a later tick erases them, and
        // then this record finds nothing showing and fades in.
        if (preempt) {
          for (const RecordPtr& shown : messages_) {
            if (!isShowing(shown->status)) continue;
            stop(*shown);
            // The state is set before fade(), which may set D at once when the text is gone; the
            // other order would overwrite that.
            shown->status = Status::BFF;
            fade(shown, 0, T, Status::D);
          }
        } else {
          record->status = Status::BFI;
          fade(record, 1, T, Status::FI);
        }
        return;
      }
      case Status::FI: {
        record->status = Status::BD;
        std::weak_ptr<Record> weak = record;
        // The hold lasts five fade lengths and then marks the record ED; the slow fade-out starts
        // at the tick after that.
        record->hold = ui_.services.engine.timers().after(5 * T, [weak] {
          if (auto r = weak.lock()) {
            r->hold = 0;
            r->status = Status::ED;
          }
        });
        return;
      }
      case Status::ED:
        record->status = Status::BFO;
        fade(record, 0, 3 * T, Status::D);
        return;
      // Held, fading or standing records let the loop go on, so a queued message behind them gets
      // its turn to interrupt.
      default:
        break;
    }
  }
}

std::vector<GameMsg::Shown> GameMsg::records() const {
  std::vector<Shown> out;
  for (const auto& r : messages_) {
    const auto* text = r->text.get();
    out.push_back({r->str, r->status, text != nullptr ? text->alpha : 0});
  }
  return out;
}

}  // namespace vt
