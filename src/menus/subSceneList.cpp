/*
 * Builds, scrolls and tears down a list screen whose kind selects its keys, header, item class and
 * back target. fadein clears what is left, then build lays out the header, bar and scroll view,
 * addItems fills the view, and initialScroll moves to the first entry with status NONE. keys_,
 * tops_ and items_ run in parallel, one entry per list item, and later steps rely on that. clear
 * undoes the build after a fade-out, in destroy and in the destructor.
 */
#include "menus/subSceneList.h"

#include <array>

#include "foundation/backKey.h"
#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "foundation/textUtils.h"
#include "graphics/_subHeaderWord.h"
#include "graphics/_subMenuItem.h"
#include "menus/_subGameItem.h"
#include "menus/_subJourneyItem.h"
#include "menus/_subLevelItem.h"
#include "menus/_subMenuHeaderBar.h"
#include "menus/frontScreen.h"

namespace vt {

namespace {

// Where the back key, the "UP" cell and the bottom button lead.
const char* backTarget(ListKind kind) {
  switch (kind) {
    case ListKind::Journeys:
      return "MENU";
    case ListKind::Levels:
      return "JOURNEYS";
    case ListKind::Games:
      return "LEVELS";
  }
  // Reached only by a value outside the enumerators; the main menu is then the fallback.
  return "MENU";
}

std::function<void()> action(const FrontScreen::Callback& callback) {
  return [callback] { callback(); };
}

}  // namespace

SubSceneList::SubSceneList(const MenuContext& menu, FrontScreen& front, ListKind kind)
    : SubSceneBase(menu, &front), front_(front), kind_(kind) {}

SubSceneList::~SubSceneList() {
  // Virtual calls in a destructor do not reach a derived class, and the qualified name makes that
  // plain. clear can run again after an earlier destroy: it then finds no items and an empty Ref.
  SubSceneList::destroy();
}

std::optional<std::string> SubSceneList::getName() const {
  if (kind_ == ListKind::Journeys) return "JOURNEYS";
  return std::nullopt;
}

void SubSceneList::fadein() {
  // Building twice without a fade-out between (a fade-in cutting a fade-out short) must not
  // leave two lists.
  clear();
  build();
  fadeinbase();
}

void SubSceneList::fadeout(std::function<void()> next, std::function<void()> after) {
  Ref<SubSceneBase> me = self();
  // clear runs before `after`, because `after` may start a new fade-in, and clearing later would
  // take down the fresh list. If the screen has gone meanwhile, only the clearing is skipped.
  fadeoutbase(std::move(next), [me, after = std::move(after)] {
    if (auto* list = static_cast<SubSceneList*>(me.get())) list->clear();
    if (after) after();
  });
}

void SubSceneList::destroy() {
  clear();
  SubSceneBase::destroy();
}

void SubSceneList::clear() {
  // Items are destroyed while the group they were built into still exists; removing that group
  // then takes the header, bar and scroll view with it. keys_ is left as it is, since addItems
  // replaces it.
  for (auto& item : items_) item->destroy();
  items_.clear();
  tops_.clear();
  if (Group* content = svGroup_.get()) content->removeSelf();
  svGroup_ = {};
  scroll_ = {};
}

// Adds one tile row for each word and returns the y below the last. With T 32 and top 10, a
// two-word level name has rows at 10 and 42 and returns 74.
double SubSceneList::addHeader(Group& content, double top) {
  const double T = menu_.services().layout.LOCAL_TILE_H;
  std::vector<std::string> rows;
  if (kind_ == ListKind::Journeys) rows = {"JOURNEYS"};
  if (kind_ == ListKind::Levels) rows = {"LEVELS"};
  if (kind_ == ListKind::Games) rows = toWords(levelDisplay(menu_.services().globals.currentLevel));
  double y = top;
  for (const std::string& row : rows) {
    std::vector<std::string> letters = toChar(row);
    // A tile word needs two tiles: a one-letter word gets a blank tile after it.
    if (letters.size() == 1) letters.emplace_back(" ");
    content.insert(subHeaderWord(menu_.ui, y, letters));
    y += T;
  }
  return y;
}

void SubSceneList::build() {
  const Scaling& l = menu_.services().layout;
  const double T = l.LOCAL_TILE_H;
  const ContentMapping& screen = menu_.services().engine.mapping();
  // Converts window edges to content coordinates, so the list also covers the margins around the
  // content area. With offsetY 40, scale 2 and a window 1000 high, the top is -20 and the bottom
  // is 480.
  const double screenTop = -screen.offsetY / screen.scale;
  const double screenBottom = (screen.windowHeight - screen.offsetY) / screen.scale;
  const double screenWidth = screen.windowWidth / screen.scale;
  const Globals& globals = menu_.services().globals;

  Group& content = getGroup()->add<Group>();
  content.name = "svGroup";
  svGroup_ = content.refAs<Group>();

  const double y = addHeader(content, screenTop + l.LOCAL_FRONT_SPACER_Y) + l.LOCAL_FRONT_SPACER_Y;
  Rect& backdrop = content.add<Rect>(screenWidth, screenBottom - y);
  backdrop.anchorY = 0;
  backdrop.x = l.LOCAL_WIDTH / 2;
  backdrop.y = y;
  coverWindow(backdrop, screen, {.margin = 2, .toBottom = true});
  backdrop.alpha = 0.5;
  backdrop.name = "backdrop";

  // The index is the cell's place in the bar, and a cell left empty keeps its place. On the
  // journeys list UP already leads to the main menu, so the MENU cell is omitted.
  std::array<std::optional<HeaderCell>, 4> cells{};
  cells[0] = HeaderCell{"UP", action(front_.func(backTarget(kind_)))};
  if (kind_ != ListKind::Journeys) cells[3] = HeaderCell{"MENU", action(front_.func("MENU"))};
  if (kind_ == ListKind::Games) {
    const LevelData& level = menu_.services().catalogue().getJourneyLevelData(
        globals.currentJourney, globals.currentLevel);
    if (level.quote) {
      // The quote is copied into the action, so the cell does not depend on the catalogue's entry;
      // the Help cell does the same.
      cells[1] =
          HeaderCell{"Quote", [this, text = *level.quote] {
                       openDialog({.text = text, .header = "QUOTE", .okFunc = closeOverlay()});
                     }};
    }
    if (level.instruction) {
      cells[2] =
          HeaderCell{"Help", [this, text = *level.instruction] {
                       openDialog({.text = text, .header = "Help", .okFunc = closeOverlay()});
                     }};
    }
  }
  // Built before the scroll view because bar.y sets the view's top and height, but inserted after
  // it. The height reaches one unit past the window's lower edge: from 100 to 480 it is 381.
  SubMenuHeaderBar bar = subMenuHeaderBar(menu_.ui, l.LOCAL_WIDTH, y, cells);
  bar.group->name = "header bar";

  auto scroll = std::make_unique<ScrollView>(menu_.services().engine.input(),
                                             menu_.services().engine.transitions(), l.LOCAL_WIDTH,
                                             screenBottom + 1 - bar.y);
  scroll->anchorX = 0;
  scroll->anchorY = 0;
  scroll->x = 0;
  scroll->y = bar.y;
  scroll->name = "scroll view";
  ScrollView& view = content.insert(std::move(scroll));
  scroll_ = view.refAs<ScrollView>();
  content.insert(std::move(bar.group));

  addItems(view.content());

  // tops_ and items_ have equal length, so one emptiness test covers both. With T 32 and a last
  // item at 200 that is 60 high, the button goes to 276 + 32 = 308 on the levels list and 276 + 16
  // = 292 on the others. An empty list starts from 16 instead.
  double next = tops_.empty() ? 0.5 * T : tops_.back() + items_.back()->getHeight() + 0.5 * T;
  next += kind_ == ListKind::Levels ? T : 0.5 * T;
  const char* bottomLabel = backTarget(kind_);
  Group& bottom = view.content().insert(subMenuItem(
      menu_.ui, bottomLabel, action(front_.func(bottomLabel)), l.LOCAL_WIDTH / 2, next));
  bottom.name = "bottom button";
  view.setContentHeight(next + T);

  const FrontScreen::Callback back = front_.func(backTarget(kind_));
  setBackKey(menu_.services().globals,
             backKeyAction(menu_.services().scheduler, [back] { back(); }));
  // Comes last because it needs keys_, tops_ and scroll_ filled, and the content height set for
  // the scroll.
  initialScroll();
}

void SubSceneList::addItems(Group& parent) {
  const double T = menu_.services().layout.LOCAL_TILE_H;
  const Globals& globals = menu_.services().globals;
  const std::string journey = globals.currentJourney;
  const std::string level = globals.currentLevel;
  switch (kind_) {
    case ListKind::Journeys:
      keys_ = menu_.services().catalogue().getJourneys();
      break;
    case ListKind::Levels:
      keys_ = menu_.services().catalogue().getJourneyLevels(journey);
      break;
    case ListKind::Games:
      keys_ = menu_.services().catalogue().getJourneyLevelGames(journey, level);
      break;
  }
  // Half a tile stands above the first item and between items: with T 32 and items 60 high, the
  // tops are 16, 92, 168 and so on.
  double top = 0.5 * T;
  int position = 1;
  for (const std::string& key : keys_) {
    std::unique_ptr<ListItem> item;
    if (kind_ == ListKind::Journeys) {
      Ref<SubSceneBase> me = self();
      item = std::make_unique<SubJourneyItem>(
          menu_.ui, parent, top, key, 10 * menu_.services().layout.LOCAL_TILE_W,
          action(front_.func("LEVELS")),
          [me] {
            SubSceneBase* s = me.get();
            return s != nullptr && s->beginOverlay();
          },
          [me] {
            if (SubSceneBase* s = me.get()) s->fadeinbase();
          },
          position);
    } else if (kind_ == ListKind::Levels) {
      // The text is made for every level, locked or not, while the list is being built; the
      // rebuild on each fade-in brings it up to date.
      const std::string text = levelDisplay(key) + " is locked. " +
                               menu_.services().progress().readLevelDepnEnglish(journey, key);
      item = std::make_unique<SubLevelItem>(
          menu_.ui, parent, top, journey, key, action(front_.func("GAMES")), [this, text] {
            openDialog({.text = text, .image = "Y_LOCK", .okFunc = closeOverlay()});
          });
    } else {
      item = std::make_unique<SubGameItem>(menu_, parent, top, journey, level, key,
                                           action(front_.func("SINGLEGAME")));
    }
    tops_.push_back(top);
    top += item->getHeight() + 0.5 * T;
    items_.push_back(std::move(item));
    ++position;
  }
}

std::string SubSceneList::statusOf(std::size_t index) const {
  const Globals& globals = menu_.services().globals;
  // `index` must be below keys_.size(), as there is no check here. Levels and games are looked up
  // under the journey and level now in Globals, which should still be those keys_ was read for.
  const std::string& key = keys_[index];
  switch (kind_) {
    case ListKind::Journeys:
      return menu_.services().progress().getJourneyDetails(key).gstatus;
    case ListKind::Levels:
      return menu_.services().progress().getLevelDetails(globals.currentJourney, key).gstatus;
    case ListKind::Games:
      return menu_.services()
          .progress()
          .getGameDetails(globals.currentJourney, globals.currentLevel, key)
          .gstatus;
  }
  return {};
}

void SubSceneList::initialScroll() {
  ScrollView* view = scroll_.get();
  if (view == nullptr) return;
  const double T = menu_.services().layout.LOCAL_TILE_H;
  std::optional<std::size_t> target;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (statusOf(i) == constants::GSTATUS.NONE) {
      target = i;
      break;
    }
  }
  // With no entry of status NONE, or an empty list, the view stays at the top.
  if (!target) return;
  const bool secondUnscrolled = kind_ != ListKind::Levels;
  double offset = tops_[*target];
  // The first entry needs no scrolling, and on the journeys and games lists neither does the
  // second. The kind's own subtraction may then make the offset negative, which the last test
  // ignores.
  if (*target == 0 || (*target == 1 && secondUnscrolled)) offset = 0;
  switch (kind_) {
    case ListKind::Journeys:
      // Puts the entry half of LOCAL_HEIGHT below the view's top: a top of 396 with a height of
      // 480 scrolls to 156, while a top under 240 does not scroll.
      offset -= menu_.services().layout.LOCAL_HEIGHT / 2;
      break;
    case ListKind::Levels:
      // Keeps half a tile of the gap above the level in view: with T 32, a top of 92 scrolls to
      // 76.
      if (offset > 0 && offset > T) offset -= 0.5 * T;
      break;
    case ListKind::Games:
      // The half tile above it that the first game has keeps its top edge clear of the bar.
      offset -= 0.5 * T;
      break;
  }
  if (offset > 0) view->scrollToY(offset);
}

}  // namespace vt
