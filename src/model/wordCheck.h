#pragma once
// The move rules' word-list look-up: byte for byte within the words of one length and first
// character.

#include "foundation/dbug.h"
#include "foundation/dictionary.h"
#include "foundation/files.h"
#include "foundation/globals.h"
#include "model/playLogic.h"

namespace vt {

// Looks words up in a loaded word list, which must outlive the check.
WordCheck dictionaryCheck(const Dictionary& dictionary);

// Looks words up in the registry's word list, loading it on the first look-up when start-up has
// not loaded it yet.
WordCheck registryWordCheck(Globals& globals, const Files& files, const DebugLog& log);

}  // namespace vt
