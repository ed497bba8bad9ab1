/*
 * Ties a dialog's back key and buttons to one answered flag and one saved key listener, held in an
 * object that the handlers keep alive through shared pointers.
 */
#include "graphics/dialogAnswer.h"

#include "foundation/backKey.h"
#include "foundation/constants.h"

namespace vt {

std::shared_ptr<DialogAnswer> DialogAnswer::open(Globals& globals) {
  std::shared_ptr<DialogAnswer> answer(new DialogAnswer(globals));
  // Weak, because a shared pointer to itself would keep the object from ever being freed.
  answer->self_ = answer;
  return answer;
}

void DialogAnswer::giveBack() const {
  setBackKey(globals_, saved_.value_or(KeyListener{}));
}

void DialogAnswer::installBackKey(Timers& timers, std::function<void()> callback) {
  // The listener keeps the answer alive for its timer, which may outlive the dialog's view.
  std::shared_ptr<DialogAnswer> answer = self_.lock();
  setBackKey(globals_, [answer, callback, &timers](const KeyInput& key) {
    if (key.keyName != kBackKey || key.phase != "up") return false;
    // Without a callback the key is swallowed but the flag stays clear, so a button can still
    // answer.
    if (!callback || answer->answered_) return true;
    // Set before the delay starts, so a guarded tap during the wait is swallowed.
    answer->answered_ = true;
    timers.after(constants::BACK_KEY_DELAY, [answer, callback] {
      answer->giveBack();
      callback();
    });
    return true;
  });
}

std::function<void()> DialogAnswer::action(std::function<void()> callback) {
  return [answer = self_.lock(), callback] {
    answer->giveBack();
    if (callback) callback();
  };
}

void DialogAnswer::answer(const std::function<void()>& callback) {
  if (answered_) return;
  answered_ = true;
  giveBack();
  if (callback) callback();
}

void DialogAnswer::guardTap(Rect& box) {
  // Wraps the listener the box has at this moment, so the box's own tap handler must be set first.
  box.onTap([answer = self_.lock(), handler = box.tapListener()](const TapEvent& event) {
    if (answer->answered_) return true;
    answer->answered_ = true;
    return handler(event);
  });
}

}  // namespace vt
