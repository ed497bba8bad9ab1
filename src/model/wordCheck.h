#pragma once
// The move rules' word-list look-up: a text is valid when it is, byte for byte, one of the list's
// words. Make one check per game and keep it: each builds its index once.

#include "foundation/dbug.h"
#include "foundation/dictionary.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "model/playLogic.h"

namespace vt {

// Looks words up in a loaded word list, which must outlive the check.
WordCheck dictionaryCheck(const Dictionary& dictionary);

// Looks words up in the registry's word list, loading it on the first look-up when start-up has
// not loaded it yet. The registry's list must not be replaced while the check lives.
WordCheck registryWordCheck(Globals& globals, const Files& files, const DebugLog& log);

}  // namespace vt
