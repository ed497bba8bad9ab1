/*
 * Translates a catalogue board and move into the rules' own grid and tiles and returns their
 * verdict. makeRulesJudge() reads the word list once and hands out a judge that owns it, while
 * judge() builds a new grid and rules object for each move.
 */
#include "rulesJudge.h"

#include <fstream>
#include <sstream>

#include "base/fatal.h"
#include "foundation/dictionary.h"
#include "model/dataGrid.h"
#include "model/playLogic.h"
#include "model/wordCheck.h"

namespace vt::catalogue {
namespace {

class RulesJudge : public MoveJudge {
 public:
  explicit RulesJudge(Dictionary dictionary)
      : dictionary_(std::move(dictionary)), isWord_(dictionary_) {}

  Verdict judge(const Board& board, const Move& move, int movesSoFar) const override {
    DataGrid grid;
    for (int r = 1; r <= kSize; ++r) {
      for (int c = 1; c <= kSize; ++c) {
        const Square& s = board.at(r, c);
        grid.set(r, c, s.type, s.bonus, s.letter == '\0' ? Letter{} : Letter{s.letter});
      }
    }
    std::vector<PlacedTile> tiles;
    tiles.reserve(move.size());
    for (const Placement& p : move) tiles.push_back({p.letter, p.row, p.col});

    PlayLogic rules(grid, tiles, isWord_);
    Verdict v;
    // Position is checked before words, and the first failure ends the judgement with its message;
    // score and completes then keep their defaults.
    const RuleResult placed = rules.positionLegal(movesSoFar);
    if (!placed.legal) {
      v.text = placed.text;
      return v;
    }
    const RuleResult words = rules.wordLegal();
    if (!words.legal) {
      v.text = words.text;
      return v;
    }
    v.legal = true;
    v.score = rules.wordScoring().totalScore;
    v.completes = rules.checkComplete();
    return v;
  }

 private:
  Dictionary dictionary_;
  // Built from dictionary_, so it must stay declared after it: members are initialised in order of
  // declaration.
  WordCheck isWord_;
};

}  // namespace

std::unique_ptr<MoveJudge> makeRulesJudge(const std::filesystem::path& resources) {
  const std::filesystem::path file = resources / DICTIONARY_FILE;
  // Binary mode keeps line ends from being translated before buildDictionary() sees the text.
  std::ifstream in(file, std::ios::binary);
  if (!in) fatal("Cannot read the word list " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_unique<RulesJudge>(buildDictionary(text.str()));
}

}  // namespace vt::catalogue
