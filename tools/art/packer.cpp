/*
 * Finds places for a sheet's frames by running a max-rects bin again and again until one run takes
 * them all. packSheet builds a list of orders, and tryPack runs one order under one rule in a
 * fresh bin, pinned frames first. The bin tracks the free rectangles and the boxes already placed.
 * Frames that share another's rectangle stay out of the bin and copy their placement at the end.
 */
#include "packer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

namespace vt::art {

namespace {

constexpr int kBorder = 2;
constexpr int kGap = 2;
// With the five plain orders and four rules this allows up to 4005 * 4 = 16020 attempts before
// giving up.
constexpr int kShuffles = 4000;

struct Box {
  int x, y, w, h;
  bool contains(const Box& o) const {
    return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
  }
  // Strict comparisons, so boxes that only share an edge do not overlap and may sit side by side.
  bool overlaps(const Box& o) const {
    return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h;
  }
};

enum class Rule { ShortSide, Area, BottomLeft, Contact };

// Max-rects bin over the area the frames (each grown by the gap) may take.
class MaxRects {
 public:
  // The free area starts after the border but runs to the far edges, because boxes carry their gap
  // on the right and bottom. In a sheet 100 wide, a box from 2 to 100 holds a frame from 2 to 98,
  // which leaves the 2-pixel border. This relies on kGap being equal to kBorder.
  MaxRects(int w, int h)
      : width_(w), height_(h), free_{{kBorder, kBorder, w - kBorder, h - kBorder}} {}

  // Replaces each free rectangle that `used` cuts with the strips left around it. Strips keep the
  // full height or width and so may overlap one another. Taking {2, 2, 22, 12} from {2, 2, 98, 98}
  // leaves {24, 2, 76, 98} and {2, 14, 98, 86}.
  void occupy(const Box& used) {
    used_.push_back(used);
    std::vector<Box> next;
    for (const Box& f : free_) {
      if (!f.overlaps(used)) {
        next.push_back(f);
        continue;
      }
      if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
      if (used.x + used.w < f.x + f.w)
        next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
      if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
      if (used.y + used.h < f.y + f.h)
        next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_.clear();
    for (size_t i = 0; i < next.size(); ++i) {
      bool inside = false;
      for (size_t j = 0; j < next.size() && !inside; ++j) {
        if (i == j) continue;
        // Equal rectangles contain each other, so the index decides and the first is kept. Without
        // that test both would go and their space would be lost.
        inside = next[j].contains(next[i]) && (!next[i].contains(next[j]) || j < i);
      }
      if (!inside) free_.push_back(next[i]);
    }
  }

  // How much of a box's edge touches the bin's edges or placed boxes (more is better).
  long contact(const Box& b) const {
    // Boxes are compared with their gaps included, so frames 2 pixels apart count as touching.
    long score = 0;
    if (b.x == kBorder) score += b.h;
    if (b.y == kBorder) score += b.w;
    if (b.x + b.w == width_) score += b.h;
    if (b.y + b.h == height_) score += b.w;
    for (const Box& u : used_) {
      if (u.x == b.x + b.w || u.x + u.w == b.x) {
        score += std::max(0, std::min(u.y + u.h, b.y + b.h) - std::max(u.y, b.y));
      }
      if (u.y == b.y + b.h || u.y + u.h == b.y) {
        score += std::max(0, std::min(u.x + u.w, b.x + b.w) - std::max(u.x, b.x));
      }
    }
    return score;
  }

  // Tries the box in the top-left corner of each free rectangle that can hold it. The lowest s1
  // wins, then the lowest s2, and the earlier rectangle on a full tie. `out` is left alone when
  // nothing fits.
  bool find(int w, int h, Rule rule, Box& out) const {
    long best1 = std::numeric_limits<long>::max(), best2 = best1;
    bool found = false;
    for (const Box& f : free_) {
      if (f.w < w || f.h < h) continue;
      long s1 = 0, s2 = 0;
      switch (rule) {
        case Rule::ShortSide:
          s1 = std::min(f.w - w, f.h - h);
          s2 = std::max(f.w - w, f.h - h);
          break;
        case Rule::Area:
          s1 = long(f.w) * f.h - long(w) * h;
          s2 = std::min(f.w - w, f.h - h);
          break;
        case Rule::BottomLeft:
          // y grows downwards, so the smallest value here is the place nearest the top.
          s1 = f.y + h;
          s2 = f.x;
          break;
        case Rule::Contact:
          // Negated because the search looks for the lowest score, while more contact is better.
          s1 = -contact({f.x, f.y, w, h});
          s2 = f.y;
          break;
      }
      if (s1 < best1 || (s1 == best1 && s2 < best2)) {
        best1 = s1;
        best2 = s2;
        out = {f.x, f.y, w, h};
        found = true;
      }
    }
    return found;
  }

 private:
  int width_, height_;
  std::vector<Box> free_;
  std::vector<Box> used_;
};

bool tryPack(const SheetSpec& sheet, const std::vector<size_t>& order, Rule rule,
             std::vector<Placement>& out) {
  MaxRects bin(sheet.content.width, sheet.content.height);
  out.assign(sheet.frames.size(), Placement{});
  // Pinned frames must be in the bin before any loose one is placed, or a loose frame could land
  // on them.
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    const FrameSpec& f = sheet.frames[i];
    if (!f.pin) continue;
    out[i] = {*f.pin, f.size};
    bin.occupy({f.pin->x, f.pin->y, f.size.width + kGap, f.size.height + kGap});
  }
  for (size_t i : order) {
    const FrameSpec& f = sheet.frames[i];
    Box b{};
    if (!bin.find(f.size.width + kGap, f.size.height + kGap, rule, b)) return false;
    bin.occupy(b);
    out[i] = {{b.x, b.y}, f.size};
  }
  return true;
}

}  // namespace

std::vector<Placement> packSheet(const SheetSpec& sheet) {
  std::map<std::string, size_t> byName;
  for (size_t i = 0; i < sheet.frames.size(); ++i) byName[sheet.frames[i].name] = i;

  std::vector<size_t> loose;
  for (size_t i = 0; i < sheet.frames.size(); ++i) {
    if (!sheet.frames[i].pin && sheet.frames[i].sameAs.empty()) loose.push_back(i);
  }
  auto sortedBy = [&](auto key) {
    std::vector<size_t> o = loose;
    std::stable_sort(o.begin(), o.end(), [&](size_t a, size_t b) {
      return key(sheet.frames[a].size) > key(sheet.frames[b].size);
    });
    return o;
  };
  std::vector<std::vector<size_t>> orders = {
      loose,
      sortedBy([](Size s) { return s.height; }),
      sortedBy([](Size s) { return long(s.width) * s.height; }),
      sortedBy([](Size s) { return std::max(s.width, s.height); }),
      sortedBy([](Size s) { return s.width; }),
  };
  // Then shuffles from a fixed seed, so that the result never changes from run to run.
  std::uint32_t seed = 12345;
  for (int n = 0; n < kShuffles; ++n) {
    // Starts from one of the four sorted orders in turn, never from the sheet's own order at index
    // 0.
    std::vector<size_t> o = orders[1 + size_t(n) % 4];
    for (size_t i = o.size(); i > 1; --i) {
      // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
      // Changing these constants can move frames in sheets that need a shuffle.
      seed = seed * 1664525u + 1013904223u;
      std::swap(o[i - 1], o[(seed >> 8) % i]);
    }
    orders.push_back(std::move(o));
  }
  std::vector<Placement> out;
  for (const auto& order : orders) {
    for (Rule rule : {Rule::Contact, Rule::BottomLeft, Rule::ShortSide, Rule::Area}) {
      if (!tryPack(sheet, order, rule, out)) continue;
      for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const FrameSpec& f = sheet.frames[i];
        if (f.sameAs.empty()) continue;
        const auto it = byName.find(f.sameAs);
        if (it == byName.end()) throw std::runtime_error("unknown frame " + f.sameAs);
        // The named frame needs its final place by now, so it is a pinned or packed one, or a
        // sharing frame earlier in the sheet.
        out[i] = out[it->second];
      }
      return out;
    }
  }
  throw std::runtime_error("the frames of " + sheet.name + " do not fit");
}

}  // namespace vt::art
