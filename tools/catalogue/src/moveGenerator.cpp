/*
 * Builds candidate moves by walking each row and column square by square while stepping down the
 * word trie, so a branch ends as soon as no word starts with its letters. candidates() makes a new
 * Walker per call, and prepare() must run first, because singles() and runs() read the letter
 * counts, cross masks and touching flags it fills. singles() lays one tile; runs() sets up one
 * line at a time for walk() and extend(), which call each other and record moves of two or more
 * tiles.
 */
#include "moveGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace vt::catalogue {
namespace {

// Bit 0 is A and bit 25 is Z; all 26 set means that no neighbour across the line limits the
// square.
constexpr std::uint32_t kAnyLetter = (1u << 26) - 1;
enum Line { kAcross = 0, kDown = 1 };

struct Walker {
  Walker(const Board& b, const WordTrie& w, std::vector<Move>* o) : board(b), words(w), out(o) {}

  const Board& board;
  const WordTrie& words;
  std::array<int, 26> counts{};
  // cross[line][square]: letters that make a valid word across the line at that square.
  std::array<std::array<std::uint32_t, kSize * kSize>, 2> cross{};
  std::array<bool, kSize * kSize> touching{};
  std::vector<Move>* out = nullptr;

  // The current line's squares, in reading order.
  std::array<int, kSize> line{};
  // One entry longer than the line, so that the last square can look at k + 1 like the others.
  std::array<bool, kSize + 1> anchorAhead{};
  int lineKind = kAcross;
  Move placed;

  const Square& sq(int index) const { return board.squares[index]; }

  // Gathers the letters that adjoin the square on both sides along (dr, dc), then tries each
  // letter between them in the trie. With C before and T after, bit 0 is set when CAT is a word.
  std::uint32_t crossLetters(int row, int col, int dr, int dc) const {
    std::string before;
    std::string after;
    for (int r = row - dr, c = col - dc; r >= 1 && c >= 1 && holdsLetter(board.at(r, c));
         r -= dr, c -= dc) {
      before.insert(before.begin(), board.at(r, c).letter);
    }
    for (int r = row + dr, c = col + dc; r <= kSize && c <= kSize && holdsLetter(board.at(r, c));
         r += dr, c += dc) {
      after += board.at(r, c).letter;
    }
    if (before.empty() && after.empty()) return kAnyLetter;
    const auto plain = [](const std::string& t) {
      return std::all_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    if (!plain(before) || !plain(after)) return 0;  // a black tile spoils every word
    std::int32_t node = words.root();
    // The letters before the square are common to all 26 trials, so they are walked once; a dead
    // end here rules out every letter.
    for (char c : before) {
      node = words.child(node, c);
      if (node == WordTrie::kNone) return 0;
    }
    std::uint32_t mask = 0;
    for (int l = 0; l < 26; ++l) {
      std::int32_t n = words.child(node, static_cast<char>('A' + l));
      for (std::size_t i = 0; i < after.size() && n != WordTrie::kNone; ++i) {
        n = words.child(n, after[i]);
      }
      if (n != WordTrie::kNone && words.isWord(n)) mask |= 1u << l;
    }
    return mask;
  }

  void prepare(const std::vector<char>& rack) {
    for (char l : rack) {
      if (l >= 'A' && l <= 'Z') ++counts[l - 'A'];
    }
    for (int row = 1; row <= kSize; ++row) {
      for (int col = 1; col <= kSize; ++col) {
        const int i = (row - 1) * kSize + (col - 1);
        // Squares that are not free keep a zero mask and a false touching flag; the walks turn
        // away from them before reading either.
        if (!isFree(sq(i))) continue;
        // A word across is crossed by a word down, and the other way round.
        cross[kAcross][i] = crossLetters(row, col, 1, 0);
        cross[kDown][i] = crossLetters(row, col, 0, 1);
        touching[i] = (row > 1 && holdsLetter(board.at(row - 1, col))) ||
                      (row < kSize && holdsLetter(board.at(row + 1, col))) ||
                      (col > 1 && holdsLetter(board.at(row, col - 1))) ||
                      (col < kSize && holdsLetter(board.at(row, col + 1))) || sq(i).type == kRed;
      }
    }
  }

  void singles() {
    for (int i = 0; i < kSize * kSize; ++i) {
      if (!isFree(sq(i)) || !touching[i]) continue;
      for (int l = 0; l < 26; ++l) {
        const std::uint32_t bit = 1u << l;
        // A single tile stands in a row and a column at once, so both masks must allow it.
        if (counts[l] > 0 && (cross[kAcross][i] & bit) && (cross[kDown][i] & bit)) {
          out->push_back({{i / kSize + 1, i % kSize + 1, static_cast<char>('A' + l)}});
        }
      }
    }
  }

  // k is the next square to read and node the trie position after the squares before it. The next
  // square must hold no letter, since one there would be part of the same word. Recording does not
  // end the walk: after CAT it may go on to CATS.
  void extend(int k, std::int32_t node, bool anchored) {
    if (placed.size() >= 2 && anchored && words.isWord(node) &&
        (k == kSize || !holdsLetter(sq(line[k])))) {
      out->push_back(placed);
    }
    walk(k, node, anchored);
  }

  void walk(int k, std::int32_t node, bool anchored) {
    if (k == kSize) return;
    // A run that has touched nothing yet is dropped once nothing ahead on the line could anchor
    // it.
    if (!anchored && !anchorAhead[k]) return;
    const int i = line[k];
    const Square& s = sq(i);
    if (holdsLetter(s)) {
      if (s.letter < 'A' || s.letter > 'Z') return;
      const std::int32_t next = words.child(node, s.letter);
      if (next != WordTrie::kNone) extend(k + 1, next, true);
      return;
    }
    if (!isFree(s)) return;
    for (int l = 0; l < 26; ++l) {
      if (counts[l] == 0 || !(cross[lineKind][i] & (1u << l))) continue;
      const std::int32_t next = words.child(node, static_cast<char>('A' + l));
      if (next == WordTrie::kNone) continue;
      // counts and placed are shared by the whole recursion, so both are restored after the call;
      // otherwise the next letter would start from a wrong rack.
      --counts[l];
      placed.push_back({i / kSize + 1, i % kSize + 1, static_cast<char>('A' + l)});
      extend(k + 1, next, anchored || touching[i]);
      placed.pop_back();
      ++counts[l];
    }
  }

  void runs() {
    for (int kind : {kAcross, kDown}) {
      lineKind = kind;
      for (int n = 0; n < kSize; ++n) {
        for (int k = 0; k < kSize; ++k) line[k] = kind == kAcross ? n * kSize + k : k * kSize + n;
        // Can a walk from square k still reach a letter or a touching square?
        anchorAhead[kSize] = false;
        // Filled from the far end because each square asks the one after it. A square that is
        // neither free nor lettered cuts off whatever lies beyond.
        for (int k = kSize - 1; k >= 0; --k) {
          const Square& s = sq(line[k]);
          const bool passable = holdsLetter(s) || isFree(s);
          anchorAhead[k] = passable && (holdsLetter(s) || touching[line[k]] || anchorAhead[k + 1]);
        }
        for (int start = 0; start < kSize; ++start) {
          // Starting right after a letter would leave the front of the word unread, so such
          // squares are passed over.
          if (start > 0 && holdsLetter(sq(line[start - 1]))) continue;
          walk(start, words.root(), false);
        }
      }
    }
  }
};

}  // namespace

std::vector<Move> MoveGenerator::candidates(const Board& board,
                                            const std::vector<char>& rack) const {
  std::vector<Move> out;
  Walker walker(board, words_, &out);
  walker.prepare(rack);
  walker.singles();
  walker.runs();
  return out;
}

}  // namespace vt::catalogue
