/*
 * Hands out the registry's start-up objects by reference, each after a null check, so that asking
 * for one too early ends in fatal with a message naming what is not there.
 */
#include "foundation/services.h"

#include "base/fatal.h"

namespace vt {

SettingsStore& Services::settings() const {
  if (!globals.settings) fatal("The settings store is not open.");
  return *globals.settings;
}

SettingsStore& Services::fbdata() const {
  if (!globals.fbdata) fatal("The social-profile store is not open.");
  return *globals.fbdata;
}

const StaticLevelGameData& Services::catalogue() const {
  if (!globals.static_) fatal("The level catalogue is not loaded.");
  return *globals.static_;
}

DynamicLevelGameData& Services::progress() const {
  if (!globals.dynamic) fatal("The progress store is not loaded.");
  return *globals.dynamic;
}

}  // namespace vt
