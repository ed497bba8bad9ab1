/*
 * Breaks a text into lines, places the glyphs of each line along a pen position, then aligns and
 * scales the result. layoutText() hands each newline-separated paragraph to one LineBreaker, which
 * collects finished lines, and place() turns those into boxes. Breaking and placing work in
 * unscaled glyph units, so the wrap width is divided by the charset's scale first and the results
 * are multiplied by it last.
 */
#include "engine/text_layout.h"

#include <algorithm>

namespace vt {

namespace {

// One character of a line before it is placed: a glyph, or a blank when `glyph` is null.
struct Piece {
  char c = ' ';
  const Glyph* glyph = nullptr;
};

// Greedy line breaking in glyph units.
class LineBreaker {
 public:
  LineBreaker(const Charset& charset, double wrap) : charset_(charset), wrap_(wrap) {}

  void paragraph(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == ' ') {
        blanks_.push_back({' ', nullptr});
        ++i;
        continue;
      }
      const std::size_t end = std::min(text.find(' ', i), text.size());
      word(text.substr(i, end - i));
      i = end;
    }
    // Runs for an empty paragraph too, so two newlines in a row leave an empty line between them.
    flush();
  }

  std::vector<std::vector<Piece>> lines;

 private:
  void word(std::string_view text) {
    std::vector<Piece> pieces;
    for (const char c : text) {
      // Only characters with a glyph enter pieces, which lets the width code below use the glyph
      // pointer unchecked.
      if (const Glyph* g = charset_.glyph(c)) pieces.push_back({c, g});
    }
    const double blankWidth = static_cast<double>(blanks_.size()) * charset_.spaceWidth();
    const double width = measure(pieces);
    // Needs a word already on the line, so leading blanks alone do not break here. With a wrap of
    // 100, a line at 60, a blank of 10 and a word of 35, the sum of 105 is too wide: flush() drops
    // the blank and the word opens the next line.
    if (wrap_ > 0 && hasWord_ && width_ + blankWidth + width > wrap_ + kSlack) {
      flush();
    }
    line_.insert(line_.end(), blanks_.begin(), blanks_.end());
    width_ += static_cast<double>(blanks_.size()) * charset_.spaceWidth();
    blanks_.clear();
    if (wrap_ > 0 && width_ + width > wrap_ + kSlack) {
      splitLongWord(pieces);
    } else {
      append(pieces, width);
    }
  }

  // A word too wide for any line: as many characters on each line as fit, one at the least.
  void splitLongWord(const std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const double advance = pieces[i].glyph->advance;
      // An empty line takes the character whatever its width; otherwise one wider than the wrap
      // would flush empty lines and never fit.
      if (!line_.empty() && width_ + advance > wrap_ + kSlack) flush();
      line_.push_back(pieces[i]);
      width_ += advance;
      if (i + 1 < pieces.size()) width_ += charset_.pairOffset(pieces[i].c, pieces[i + 1].c);
      hasWord_ = true;
    }
  }

  void append(const std::vector<Piece>& pieces, double width) {
    if (!line_.empty() && !pieces.empty() && line_.back().glyph != nullptr) {
      width_ += charset_.pairOffset(line_.back().c, pieces.front().c);
    }
    line_.insert(line_.end(), pieces.begin(), pieces.end());
    width_ += width;
    hasWord_ = hasWord_ || !pieces.empty();
  }

  // Has to add up advances and pair offsets as place() does, or a line would be tested at one
  // width and laid out at another.
  double measure(const std::vector<Piece>& pieces) const {
    double width = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      width += pieces[i].glyph->advance;
      if (i + 1 < pieces.size()) width += charset_.pairOffset(pieces[i].c, pieces[i + 1].c);
    }
    return width;
  }

  void flush() {
    lines.push_back(std::move(line_));
    line_.clear();
    blanks_.clear();
    width_ = 0;
    hasWord_ = false;
  }

  // Absorbs rounding in the sums and in the divided wrap width, so a line that fits exactly is not
  // broken.
  static constexpr double kSlack = 1e-9;
  const Charset& charset_;
  double wrap_;
  std::vector<Piece> line_;
  std::vector<Piece> blanks_;  // waiting for the next word; dropped at a break
  double width_ = 0;
  bool hasWord_ = false;
};

// Trailing blanks go first, so that the width ends at the last glyph and centred or right-hand
// lines align by what is visible. A line of blanks only gets width 0 and no glyphs but still takes
// up its row.
TextLine place(const Charset& charset, std::vector<Piece> pieces, double top) {
  while (!pieces.empty() && pieces.back().glyph == nullptr) pieces.pop_back();
  TextLine line;
  double pen = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Glyph* g = pieces[i].glyph;
    if (g == nullptr) {
      pen += charset.spaceWidth();
      continue;
    }
    line.glyphs.push_back(
        {g, {pen + g->boxLeft(), top + g->verticalOffset, g->boxWidth, g->boxHeight}});
    pen += g->advance;
    if (i + 1 < pieces.size() && pieces[i + 1].glyph != nullptr) {
      pen += charset.pairOffset(pieces[i].c, pieces[i + 1].c);
    }
  }
  line.width = pen;
  return line;
}

}  // namespace

TextLayout layoutText(const Charset& charset, std::string_view text, const TextOptions& options) {
  TextLayout layout;
  if (text.empty()) return layout;
  const double scale = charset.scale();
  LineBreaker breaker(charset, options.wrapWidth > 0 ? options.wrapWidth / scale : 0);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    breaker.paragraph(text.substr(start, end - start));
    // Tested after the paragraph is added, so a final newline yields a last empty line: "a\n"
    // gives two lines.
    if (end == text.size()) break;
    start = end + 1;
  }

  const double pitch = charset.lineHeight() + options.lineSpacing;
  for (std::size_t i = 0; i < breaker.lines.size(); ++i) {
    layout.lines.push_back(
        place(charset, std::move(breaker.lines[i]), static_cast<double>(i) * pitch));
    layout.width = std::max(layout.width, layout.lines.back().width);
  }
  const double count = static_cast<double>(layout.lines.size());
  // Spacing counts only between lines: three lines of height 20 with a spacing of 5 make 70.
  layout.height = count * charset.lineHeight() + (count - 1) * options.lineSpacing;

  const double share = options.flow == TextFlow::Left     ? 0
                       : options.flow == TextFlow::Center ? 0.5
                                                          : 1;
  for (TextLine& line : layout.lines) {
    // Uses both widths while they are still unscaled, so it must come before the next line and
    // before layout.width is scaled.
    line.x = (layout.width - line.width) * share * scale;
    line.width *= scale;
    for (PlacedGlyph& g : line.glyphs) {
      g.box = {line.x + g.box.x * scale, g.box.y * scale, g.box.width * scale,
               g.box.height * scale};
    }
  }
  layout.width *= scale;
  layout.height *= scale;
  return layout;
}

}  // namespace vt
