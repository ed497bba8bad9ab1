#pragma once
// The message ticker of the score band: one text place in the middle of the band that shows the
// game's name as its standing title and, when a message is flashed ("+12", "BONUS +50"), fades
// the title out, shows the message for a while and brings the title back. It works in ticks of
// 200 ms (the first 500 ms after it is made); every state change happens at a tick or at the
// end of a fade or hold that a tick started.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bitmap_text.h"
#include "engine/display.h"
#include "engine/ref.h"
#include "engine/timers.h"
#include "engine/transitions.h"
#include "graphics/widgetContext.h"

namespace vt {

class GameMsg {
 public:
  // The states of a message record: queued, fading in, fully shown, held, hold over, fading
  // out, standing title, fast fade-out, finished.
  enum class Status { Q, BFI, FI, BD, ED, BFO, SF, BFF, D };

  static constexpr double kFirstTickMs = 500;
  static constexpr double kTickMs = 200;

  // Texts go into parentGroup, which must outlive the ticker; none is the fatal
  // "Missing param (parentGroup)".
  GameMsg(const WidgetContext& ui, Group* parentGroup);
  ~GameMsg();
  GameMsg(const GameMsg&) = delete;
  GameMsg& operator=(const GameMsg&) = delete;

  // Queues a message (state Q unless told); "CLEAR" clears the ticker instead. An empty text is
  // the fatal "Missing param (string) in flash".
  void flash(std::string_view text, Status status = Status::Q);
  // Drops every message and makes the text the standing title, shown without a fade at the
  // next tick.
  void setBackgroundText(std::string_view text);
  // Drops every message, its fades and its hold; the title comes back at the next tick.
  void clear();
  // Stops the ticker and drops every message, for a screen that is left while this object
  // lives on; resume() starts the ticker again (it runs from construction).
  void pause();
  void resume();
  bool ticking() const;

  // What the queue holds, oldest first, for tests and tools.
  struct Shown {
    std::string str;
    Status status;
    double alpha;
  };
  std::vector<Shown> records() const;
  const std::string& backgroundText() const { return backgroundText_; }

 private:
  struct Record {
    Ref<BitmapText> text;
    std::string str;
    Status status = Status::Q;
    TransitionId fade{};
    TimerId hold = 0;
  };
  using RecordPtr = std::shared_ptr<Record>;

  RecordPtr makeRecord(std::string_view text, Status status);
  void schedule(double ms);
  void tick();
  void fade(const RecordPtr& record, double alpha, double ms, Status whenDone);
  void stop(Record& record);
  void dropAll();

  const WidgetContext& ui_;
  Group& parent_;
  double centerX_;
  double centerY_;
  std::vector<RecordPtr> messages_;
  std::string backgroundText_;
  bool hasBackground_ = false;
  bool firstTimeBK_ = true;
  TimerId rescheduleTimer_ = 0;
  Lifetime life_;
};

}  // namespace vt
