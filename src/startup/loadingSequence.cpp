/*
 * Fills the registry in one pass and then leads on to the menu. Later steps use what earlier ones
 * stored, and loaded_ runs after the last of them so that the app can build its scenes from a full
 * registry. The ad listener and the push set-up are members, and so live as long as the sequence
 * whose callbacks use them.
 */
#include "startup/loadingSequence.h"

#include <string>

#include "engine/particle_kit.h"
#include "foundation/constants.h"
#include "foundation/dictionary.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/particleTypes.h"
#include "graphics/tileFont.h"
#include "model/dynamicLevelGameData.h"
#include "model/staticLevelGameData.h"

namespace vt {

LoadingSequence::~LoadingSequence() {
  ctx_.services.scheduler.cancel(handOver_);
}

void loadSounds(const Services& services) {
  for (const SoundFile& sound : kStartupSounds) {
    const std::string file(sound.file);
    const auto path = services.files.pathFor(file, Base::resource);
    const auto loaded = path && services.files.fileExists(file)
                            ? services.engine.audio().load(path->string())
                            : std::nullopt;
    if (!loaded) {
      // Repeats the tests in the order used above, so the message names the first one that failed.
      fatal("Missing sound " + file + ": " +
            (!path                              ? "the path leaves the resource folder"
             : !services.files.fileExists(file) ? "no such file"
                                                : "it cannot be decoded"));
    }
    services.globals.Sounds[std::string(sound.name)] = *loaded;
  }
}

void LoadingSequence::run() {
  Globals& g = ctx_.services.globals;
  const bool device = ctx_.onDevice();

  if (!g.pGlobals.webAnalyticsStarted) {
    ctx_.plugins.analytics.start(VT_ANALYTICS_ID, VT_ANALYTICS_TEST_ID, true, false);
    g.pGlobals.webAnalyticsStarted = true;
  }

  if (device) {
    const bool android = ctx_.services.engine.system().platform() == "android";
    // Set before the ads start, because the listener answers the Init event by loading with this
    // identifier and does nothing while it is unset.
    g.FAN_ID = std::string(android ? constants::FAN_ANDROID_ID : constants::FAN_IOS_ID);
    // The lambda forwards to ads_ because the listener cannot be copied into a callback.
    ctx_.plugins.ads.init([this](const AdEvent& event) { ads_(event); });
  }

  g.dictionary = loadDictionary(ctx_.services.files, ctx_.services.log);
  g.static_ = std::make_shared<StaticLevelGameData>(ctx_.services.files, ctx_.services.log);
  g.dynamic =
      std::make_shared<DynamicLevelGameData>(ctx_.services.files, ctx_.services.log, *g.static_,
                                             ctx_.services.events, ctx_.services.scheduler);

  g.settings->sWrite("PLAY_ADS", "YES");

  if (g.fbdata->sRead("LOGGED_IN").toText() == "Y") ctx_.fb.login();

  g.gsi = std::make_shared<GraphicSheetsInterface>(
      ctx_.services.files, ctx_.services.engine.pictures(), ctx_.services.engine.timers());

  // The kit enters the registry only after its types are defined, so other code does not find it
  // half filled.
  auto particles = std::make_shared<ParticleKit>(ctx_.services.engine);
  defineParticleTypes(*particles, ctx_.services.files, ctx_.services.layout);
  g.Particles = std::move(particles);
  g.TextVarlin = std::make_shared<const TileFonts>(
      makeTileFonts(ctx_.services.files, ctx_.services.engine.pictures()));

  loadSounds(ctx_.services);

  // Must come before both ways of handing over, since the callback is where the app registers the
  // menu scene they go to.
  if (loaded_) loaded_();

  if (!device) {
    handOver_ = ctx_.services.scheduler.after(kSimulatorHandOverMs, [this] {
      handOver_ = 0;
      ctx_.services.engine.scenes().go(kMenuScene);
    });
    return;
  }
  push_.run();
}

}  // namespace vt
