#include "menus/preGamePeeks.h"

#include <cstdint>
#include <memory>

#include "engine/bitmap_text.h"
#include "engine/shapes.h"
#include "foundation/constants.h"
#include "menus/peekRule.h"
#include "menus/popupDialogGA.h"

namespace vt {

void tapExample(SubSceneBase& screen, const WidgetContext& ui, const ExampleData& example,
                const PeekBuild& build) {
  SettingsStore& settings = ui.services.settings();
  const PeekFacts facts{.tutorial = build.tutorial,
                        .openDoor = settings.sRead("OPEN_DOOR").toText() == "YES",
                        .hiscore = build.hiscore,
                        .peekTarget = build.peekTarget,
                        .peeks = peeksHeld(settings.sRead("EYES_COUNT"))};
  const PeekVerdict verdict = decidePeek(example, facts);
  switch (verdict.kind) {
    case PeekVerdict::Kind::Show:
      screen.openOverlay(kExampleSolution,
                         ExampleSolutionParams{example.path, screen.closeOverlay()});
      return;
    case PeekVerdict::Kind::Refuse:
      screen.openDialog({.text = verdict.text, .image = "Y_LOCK", .okFunc = screen.closeOverlay()});
      return;
    case PeekVerdict::Kind::AskPeek: {
      // The count is written before the viewer opens, and only by the first YES of this
      // question: the dialog answers once, and `spent` keeps it so whatever comes after.
      auto spent = std::make_shared<bool>(false);
      const Services* m = &ui.services;
      std::function<void()> close = screen.closeOverlay();
      std::function<void()> yes = [m, spent, close, path = example.path] {
        if (*spent) return;
        *spent = true;
        SettingsStore& store = m->settings();
        const int held = peeksHeld(store.sRead("EYES_COUNT"));
        store.sWrite("EYES_COUNT", held > 0 ? held - 1 : 0);
        // In place of the question: the viewer replaces the dialog's overlay at once.
        m->engine.scenes().showOverlay(kExampleSolution,
                                       {.modal = true,
                                        .effect = SceneEffect::None,
                                        .time = 0,
                                        .params = ExampleSolutionParams{path, close}});
      };
      screen.openDialog({.text = verdict.text, .image = "Y_eye", .yesFunc = yes, .noFunc = close});
      return;
    }
    case PeekVerdict::Kind::Nothing:
      return;
  }
}

namespace {

// The callback object, so that it can tell whether gaManCallback still holds it.
struct GaManCallback {
  std::uint64_t id;
  SubSceneBase* screen;  // reached only while `current()` says the build still shows
  const WidgetContext* ui;
  GameKeys game;
  Ref<Group> row;
  std::function<bool()> current;

  void operator()() const;
};

void GaManCallback::operator()() const {
  Globals& globals = ui->services.globals;
  if (const auto* held = globals.gaManCallback.target<GaManCallback>(); held && held->id == id) {
    globals.gaManCallback = nullptr;
  }
  if (globals.fscreen == nullptr || globals.fscreen->getName() != "SINGLEGAME") return;
  if (!globals.serverGameData || !current || !current()) return;
  Group* group = row.get();
  if (group == nullptr) return;
  const std::optional<PlayersStats> stats = checkPlayersStats(*globals.serverGameData, game);
  if (!stats) return;

  const double TW = ui->services.layout.LOCAL_TILE_W;
  const double T = ui->services.layout.LOCAL_TILE_H;
  // The placeholder's square and icon go; the statistics icon takes their place.
  double x = 0;
  double y = 0;
  if (group->numChildren() > 0) {
    x = group->child(0).x;
    y = group->child(0).y;
  }
  while (group->numChildren() > 0) group->remove(group->child(0));
  Image& icon = ui->gsi.getImage("40_vtr3", TW, T, *group);
  icon.x = x;
  icon.y = y;
  icon.name = "statistics icon";
  auto percent = ui->text.mediumText(std::to_string(stats->completionPercent) + "%", 0, y);
  percent->x = x + 0.7 * TW + percent->width() / 2;
  percent->name = "completion percent";
  group->insert(std::move(percent));
  Rect& area = group->add<Rect>(3 * TW, T);
  area.x = x + TW;
  area.y = y;
  area.alpha = 0;
  area.hitTestable = true;
  area.name = "statistics area";
  // The area lies in the screen's own content, so the screen is there whenever it is tapped.
  SubSceneBase* target = screen;
  const WidgetContext* m = ui;
  area.onTap([target, m, stats = *stats](const TapEvent&) {
    m->playSound("button");
    target->openOverlay(kPopupDialogGA, PopupGAParams{.headText = stats.headText(),
                                                      .compText = stats.compText(),
                                                      .gsText = stats.gsText(),
                                                      .okFunc = target->closeOverlay()});
    return true;
  });
}

}  // namespace

std::function<void()> turnOnGaMan(SubSceneBase& screen, const WidgetContext& ui, GameKeys game,
                                  Ref<Group> row, std::function<bool()> current) {
  static std::uint64_t made = 0;
  return GaManCallback{++made, &screen, &ui, std::move(game), std::move(row), std::move(current)};
}

}  // namespace vt
