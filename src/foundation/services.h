#pragma once
// The services every layer above this one works with, as references to what the app owns: the
// engine, the registry, the folders, the debug log, the layout table, the engine-clock scheduler
// and the event log. The app builds one when these come to exist and hands it down; a layer that
// needs more keeps its own few extras beside a reference to it. The registry's singletons that
// start-up loads (settings stores, catalogue, progress) are reached through it.

#include <cstdint>

#include "engine/engine.h"
#include "foundation/dbug.h"
#include "foundation/eventLog.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "foundation/scheduler.h"

namespace vt {

struct Services {
  Engine& engine;
  Globals& globals;
  const Files& files;
  const DebugLog& log;
  const Scaling& layout;
  Scheduler& scheduler;
  EventLog& events;

  // The registry's stores and data made at start-up; asking for one before it is there is a
  // programming error.
  SettingsStore& settings() const;
  SettingsStore& fbdata() const;
  const StaticLevelGameData& catalogue() const;
  DynamicLevelGameData& progress() const;
  std::int64_t nowSeconds() const { return engine.wallClock().nowSeconds(); }
};

}  // namespace vt
