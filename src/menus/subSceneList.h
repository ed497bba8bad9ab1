#pragma once
// The three lists of the level catalogue: JOURNEYS (every journey), LEVELS (the levels of the
// journey in focus) and GAMES (the games of the level in focus). Each is built afresh from the
// catalogue and the progress store on every fade-in, scrolled to its first unfinished entry,
// and torn down once its fade-out has ended, so it always shows current progress.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scroll_view.h"
#include "menus/_subSceneBase.h"
#include "menus/listItem.h"

namespace vt {

class FrontScreen;

enum class ListKind { Journeys, Levels, Games };

class SubSceneList : public SubSceneBase {
 public:
  SubSceneList(const MenuContext& menu, FrontScreen& front, ListKind kind);
  ~SubSceneList() override;

  void fadein() override;
  // The base fade-out; once it has ended the content is cleared, then `after` and `next` run.
  void fadeout(std::function<void()> next = {}, std::function<void()> after = {}) override;
  void destroy() override;
  std::optional<std::string> getName() const override;

  // While shown: the scroll view and the items in list order (for tests and reviews).
  ScrollView* scrollView() const { return scroll_.get(); }
  const std::vector<std::unique_ptr<ListItem>>& items() const { return items_; }

 private:
  void build();
  void clear();
  double addHeader(Group& content, double top);
  void addItems(Group& items);
  std::string statusOf(std::size_t index) const;
  void initialScroll();

  FrontScreen& front_;
  ListKind kind_;
  std::vector<std::string> keys_;
  Ref<Group> svGroup_;
  Ref<ScrollView> scroll_;
  std::vector<std::unique_ptr<ListItem>> items_;
  std::vector<double> tops_;
};

}  // namespace vt
