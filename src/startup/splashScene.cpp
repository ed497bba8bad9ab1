/*
 * Builds the loading screen in create, then waits for the finished phase of show to open the
 * settings stores and start a one-shot timer whose callback runs the loading sequence. The bar is
 * placed first, because the figure's position and footing are computed from its edges. load_ holds
 * the pending timer's id and 0 once it has fired, so a repeated show or the destructor can cancel
 * it. The context and the sequence are held by reference and belong to the app.
 */
#include "startup/splashScene.h"

#include <array>
#include <cmath>
#include <string>

#include "foundation/constants.h"
#include "foundation/sFuncs.h"
#include "graphics/mkBack.h"
#include "graphics/sheetDescriptors.h"

namespace vt {

namespace {

constexpr std::array<const char*, 6> kFigureFrames = {
    "40_left_vt1", "40_left_vt2", "40_left_vt3", "40_right_vt1", "40_right_vt2", "40_right_vt3"};

}  // namespace

void openSettingsStores(const Services& services) {
  Globals& g = services.globals;
  // Binds the engine itself, not the services parameter, so the closure stays usable after this
  // function returns, as long as the engine lives.
  auto now = [&engine = services.engine] { return engine.wallClock().nowSeconds(); };
  g.settings.emplace(services.files, services.log, std::string(constants::S_DATA_FILE),
                     settingsDefaults(), now);
  g.fbdata.emplace(services.files, services.log, std::string(constants::FB_DATA_FILE),
                   fbdataDefaults(), now);
  g.fbinvites.emplace(services.files, services.log, std::string(constants::FB_INVITE_FILE),
                      fbinvitesDefaults(), now);
}

SplashScene::SplashScene(StartupContext& context, LoadingSequence& sequence,
                         std::weak_ptr<bool> appAlive, RandomInt random)
    : ctx_(context),
      sequence_(sequence),
      appAlive_(std::move(appAlive)),
      random_(std::move(random)) {
  // An empty std::function tests false, so leaving out the argument selects the engine's
  // generator.
  if (!random_) {
    random_ = [&engine = ctx_.services.engine](int low, int high) {
      return engine.random().between(low, high);
    };
  }
}

SplashScene::~SplashScene() {
  // The timer's callback captures this, so it must not outlive the scene. Once appAlive_ has
  // expired, ctx_ may dangle and is left untouched.
  if (!appAlive_.expired()) ctx_.services.scheduler.cancel(load_);
}

void SplashScene::create(SceneEvent& event) {
  const Scaling& layout = ctx_.services.layout;
  mkBack(ctx_.services.engine.mapping(), layout, event.view);

  // The loading bar: 7 tiles wide, 1 high, centred across with its top on the middle line.
  const std::string barFile = std::string(constants::IMAGES_DIR) + kLoadingBarPicture;
  const auto barPath = ctx_.services.files.pathFor(barFile, Base::resource);
  const auto barPicture =
      barPath ? ctx_.services.engine.pictures().load(barPath->string()) : std::nullopt;
  if (!barPicture) fatal("Missing picture " + pictureProblem(ctx_.services.files, barFile));
  const double barWidth = kBarTiles * layout.LOCAL_TILE_W;
  const double barLeft = (layout.LOCAL_WIDTH - barWidth) / 2;
  const double barTop = layout.LOCAL_HEIGHT / 2;
  Image& bar = event.view.add<Image>(wholePicture(*barPicture), barWidth, layout.LOCAL_TILE_H);
  bar.anchorX = 0;
  bar.anchorY = 0;
  bar.x = barLeft;
  bar.y = barTop;

  // The figure, straight from its sheet: the sprite-sheet interface is not there yet.
  const LoadedSheet sheet =
      openSheet(ctx_.services.files, ctx_.services.engine.pictures(), kFigureSheet);
  if (!sheet.image) {
    fatal("Missing picture " +
          pictureProblem(ctx_.services.files, descriptorPicture(kFigureSheet)));
  }
  const int r = random_(1, 12);
  std::string frame = "40_right_vt1";
  double centreX = barLeft + layout.LOCAL_TILE_W;
  // Rolls 10, 11 and 12 of 12, one in four, vary the frame and the place; otherwise the figure
  // faces right, one tile in from the bar's left end.
  if (r >= 10) {
    frame = kFigureFrames[static_cast<std::size_t>(random_(1, 6) - 1)];
    // Keeps the centre at least a tile from either end. With 32-unit tiles and a width of 320, the
    // bar runs from 48 to 272, room is 224 - 64 = 160, and the centre falls between 81 and 240.
    const int room = static_cast<int>(std::floor(barWidth - 2 * layout.LOCAL_TILE_W));
    centreX += random_(1, room);
  }
  Image& figure = event.view.insert(frameImage(sheet, frame));
  figure.anchorX = 0.5;
  figure.anchorY = 1;
  figure.x = centreX;
  figure.y = barTop;
  figure_ = figure.refAs<Image>();
}

void SplashScene::show(SceneEvent& event) {
  if (event.phase != ScenePhase::Did) return;
  openSettingsStores(ctx_.services);
  ctx_.services.scheduler.cancel(load_);
  load_ = ctx_.services.scheduler.after(kLoadDelayMs, [this] {
    // Cleared before the run, so the id of a timer that has fired is not cancelled later.
    load_ = 0;
    sequence_.run();
  });
}

void SplashScene::hide(SceneEvent& event) {
  if (event.phase != ScenePhase::Did) return;
  if (Image* figure = figure_.get()) figure->removeSelf();
  figure_ = {};
}

}  // namespace vt
