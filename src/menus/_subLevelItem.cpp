/*
 * Measures first and draws after: the title is made before the box, because its height and the
 * number of games or requirements decide how tall the box must be. A locked level then lists its
 * requirements and returns early, so it gets neither game tiles nor the handler that selects it.
 * An open level gets one status tile per game, in the rows gameTileRows gives, and its tap stores
 * the level in the globals before onSelect runs.
 */
#include "menus/_subLevelItem.h"

#include "base/fatal.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "foundation/displayForms.h"
#include "graphics/makeClickFunc.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"

namespace vt {

namespace {

// A status other than GS and COMP falls through to the last tile, so an unknown one is no error
// here, unlike in the game and journey items.
const char* statusTile(const std::string& status) {
  if (status == constants::GSTATUS.GS) return "Y_GS";
  if (status == constants::GSTATUS.COMP) return "Y_COMP";
  return "Y_black";
}

}  // namespace

// 4 games give {4, 0}, 7 give {3, 4} and 10 give {5, 5}; the second number is 0 when one row is
// enough.
std::pair<std::size_t, std::size_t> gameTileRows(std::size_t games) {
  if (games <= 4) return {games, 0};
  return {games / 2, games - games / 2};
}

SubLevelItem::SubLevelItem(const WidgetContext& ui, Group& parent, double topY,
                           const std::string& journeyKey, const std::string& levelKey,
                           std::function<void()> onSelect, std::function<void()> onLockedTap) {
  const Scaling& l = ui.services.layout;
  const double TW = l.LOCAL_TILE_W;
  const double TH = l.LOCAL_TILE_H;
  const double smallW = 0.7 * TW;
  const double smallH = 0.7 * TH;

  Group& group = makeGroup(parent);
  group.name = levelKey;
  const double boxW = 6 * TW;
  const double centreX = l.LOCAL_WIDTH / 2 - 0.15 * TW;
  const double boxTop = topY + 0.5 * TW;

  auto title = ui.text.multiMenuText(levelDisplay(levelKey), centreX, boxTop + 0.5 * TH, 5.4 * TW);
  const double titleBlock = title->height() + TH;

  const std::vector<std::string>& games =
      ui.services.catalogue().getJourneyLevelGames(journeyKey, levelKey);
  // The limit keeps the rows inside the box: 10 games make two rows of 5, and 5 tiles spaced one
  // TW apart fit its 6.
  if (games.size() > kMaxGames) {
    fatal("Too many Games in (" + journeyKey + ")(" + levelKey + ")");
  }
  const LevelDepn depn = ui.services.progress().readLevelDepn(journeyKey, levelKey);
  const bool locked = depn.any;
  const double d = static_cast<double>(depn.depends.size());
  // With TH 40, a locked level with 2 requirements needs 84 below the title block; an open one
  // needs 34 for up to 4 games and 70 for two rows.
  const double lower = locked ? (1 + d) * 0.7 * TH : 0.85 * TH + (games.size() > 4 ? 0.9 * TH : 0);
  const double boxH = titleBlock + lower;
  height_ = boxH + 0.5 * TH;

  Rect& box = menuBox(group, boxW, boxH);
  box.anchorY = 0;
  box.x = centreX;
  box.y = boxTop;
  box.name = "box";
  title->name = "title";
  group.insert(std::move(title));

  const double statusX = centreX + boxW / 2;
  const double statusY = topY + TH / 2;
  const std::string status = ui.services.progress().getLevelDetails(journeyKey, levelKey).gstatus;
  // The lock is tested first, so a locked level shows Y_LOCK whatever its status is.
  if (locked || status == constants::GSTATUS.GS || status == constants::GSTATUS.COMP) {
    Image& tile = ui.gsi.getImage(locked ? "Y_LOCK" : statusTile(status), TW, TH, group);
    tile.x = statusX;
    tile.y = statusY;
    tile.name = "status";
  } else {
    Sprite& walker = group.insert(
        ui.gsi.getSprite({"left1", "left2", "left3"}, 300, 0, LoopDirection::Forward, TW, TH));
    walker.x = statusX;
    walker.y = statusY;
    walker.name = "status";
    walker.play();
  }

  const double lowerTop = boxTop + titleBlock;
  if (locked) {
    // The heading and each requirement take one step, and half a step stays free at the bottom.
    // With 2 requirements and lower 84 the step is 24, the heading stands at 12 and the rows at 36
    // and 60.
    const double step = lower / (d + 1.5);
    auto heading = ui.text.smallMenuText("Requires:", centreX, lowerTop + 0.5 * step);
    heading->name = "requires";
    group.insert(std::move(heading));
    double y = lowerTop + 1.5 * step;
    for (const auto& [required, need] : depn.depends) {
      // Made at x 0 because the row can be centred only once the name's width is known; its real
      // left edge is set below.
      auto name = ui.text.smallMenuText(levelDisplay(required), 0, y, OriginX::LEFT);
      const double gap = 0.2 * smallW;
      const double rowW = smallW + gap + name->width();
      const double rowLeft = centreX - rowW / 2;
      Image& tile =
          ui.gsi.getImage(need == constants::GSTATUS.GS ? "Y_GS" : "Y_COMP", smallW, smallH, group);
      tile.x = rowLeft + smallW / 2;
      tile.y = y;
      tile.name = "requirement";
      name->x = rowLeft + smallW + gap;
      name->name = "requirement name";
      group.insert(std::move(name));
      y += step;
    }
    box.onTap([onLockedTap = std::move(onLockedTap)](const TapEvent&) {
      if (onLockedTap) onLockedTap();
      return true;
    });
    return;
  }

  const std::size_t n = games.size();
  const std::size_t firstRow = gameTileRows(n).first;
  for (std::size_t i = 0; i < n; ++i) {
    const bool second = i >= firstRow;
    const std::size_t inRow = second ? n - firstRow : firstRow;
    const std::size_t k = second ? i - firstRow : i;
    // Centres each row by its own count: of 7 games the first row's 3 stand at -1, 0 and 1 TW from
    // centreX, the second row's 4 at -1.5 to 1.5.
    const double x = centreX + (static_cast<double>(k) - (static_cast<double>(inRow) - 1) / 2) * TW;
    const double y = lowerTop + 0.425 * TH + (second ? 0.9 * TH : 0);
    const std::string gstatus =
        ui.services.progress().getGameDetails(journeyKey, levelKey, games[i]).gstatus;
    Image& tile = ui.gsi.getImage(statusTile(gstatus), smallW, smallH, group);
    tile.x = x;
    tile.y = y;
    tile.name = "game " + games[i];
  }
  Globals& globals = ui.services.globals;
  box.onTap(makeClickFunc(ui, box, [&globals, levelKey, onSelect = std::move(onSelect)] {
    globals.currentLevel = levelKey;
    if (onSelect) onSelect();
  }));
}

}  // namespace vt
