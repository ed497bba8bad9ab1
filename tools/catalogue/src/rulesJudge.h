#pragma once
// The judge that asks the game's own move rules (playLogic) about each move.

#include <filesystem>
#include <memory>

#include "moveJudge.h"

namespace vt::catalogue {

// resources: the folder holding dict/quorvel.txt, whose word list the rules use.
std::unique_ptr<MoveJudge> makeRulesJudge(const std::filesystem::path& resources);

}  // namespace vt::catalogue
