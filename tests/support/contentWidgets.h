#pragma once
// The game's widget kit over the shipped content and a documents folder, on a given engine: the
// resource reader, layout, globals, an engine scheduler, a recording event log, the services
// bundle over them, sheets, tile fonts, text factories and the widget context that every widget
// takes (over another resource folder when a test gives one). Tests make their services here. Test
// worlds derive from it after the base that owns their engine. The log is a quiet one unless the
// world brings its own (one that collects its lines, say).

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/engine.h"
#include "foundation/dbug.h"
#include "foundation/engineScheduler.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "foundation/scaling.h"
#include "foundation/services.h"
#include "graphics/graphicSheetsInterface.h"
#include "graphics/textFactories.h"
#include "graphics/tileFont.h"
#include "graphics/widgetContext.h"
#include "support/recordingEventLog.h"

namespace vt::test {

// Lends a test's own object to the registry, which holds its singletons by shared pointer: the
// registry does not own it, and the test keeps it alive while the registry may reach it.
template <class T>
std::shared_ptr<T> borrowed(T& object) {
  return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

struct ContentWidgets {
  ContentWidgets(Engine& engine, const std::filesystem::path& documents)
      : ContentWidgets(engine, documents, DebugLog{[] { return 0.0; }, false}) {}
  ContentWidgets(Engine& engine, const std::filesystem::path& documents, DebugLog ownLog,
                 const std::filesystem::path& resources = VT_SOURCE_RESOURCES)
      : log{std::move(ownLog)},
        files{resources, documents, log},
        scheduler{engine.timers()},
        services{engine, globals, files, log, layout, scheduler, events},
        gsi{files, engine.pictures(), engine.timers()},
        fonts{makeTileFonts(files, engine.pictures())},
        ui{services, gsi, text} {}

  // The same services with another event log (one that sends, say) or other folders.
  Services servicesWith(EventLog& otherEvents) const {
    return {services.engine, services.globals, files, log, layout, services.scheduler, otherEvents};
  }
  Services servicesWith(const Files& otherFiles) const {
    return {services.engine, services.globals,   otherFiles,     log,
            layout,          services.scheduler, services.events};
  }

  DebugLog log;
  Files files;
  Scaling layout;
  Globals globals;
  EngineScheduler scheduler;
  RecordingEventLog events{scheduler};
  Services services;
  GraphicSheetsInterface gsi;
  TileFonts fonts;
  TextFactories text{fonts, layout};
  WidgetContext ui;
};

}  // namespace vt::test
