/*
 * Builds one tall picture of labelled artwork and writes it as a PNG. Sections are loaded first,
 * from a sheet's JSON and picture, from sample lines set in the tile font, or from loose image
 * files, and they own their pictures. They are then filtered, laid out to find the height needed,
 * and drawn on a canvas of that size. The layout keeps pointers into the sections, so these must
 * not change once it has begun.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "outline_font.h"
#include "palette.h"
#include "png_io.h"

namespace vt::art {

namespace {

constexpr int kWidth = 1800;
constexpr int kPad = 10;
constexpr int kLabel = 18;

struct Item {
  std::string label;
  Canvas picture;
};

struct Section {
  std::string title;
  std::vector<Item> items;
};

// Throws for a file that will not open and, from the parser, for one that is not valid JSON.
nlohmann::json readJson(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  return nlohmann::json::parse(in);
}

Section sheetSection(const std::string& folder, const std::string& name, const std::string& suffix,
                     int enlarge) {
  const nlohmann::json d = readJson(folder + "/" + name + suffix + ".json");
  const Canvas picture = readPng(folder + "/" + name + suffix + ".png");
  const auto& frames = d.at("sheet").at("frames");
  std::vector<std::string> names(frames.size());
  for (const auto& [frameName, index] : d.at("frameIndex").items()) {
    // frameIndex counts from 1 and names from 0. at() throws for an index past the frames and also
    // for 0, where the subtraction wraps round to a huge value. A frame that no entry points to
    // keeps an empty name.
    names.at(index.get<size_t>() - 1) = frameName;
  }
  Section s{name + suffix, {}};
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    Canvas c = picture.crop(f.at("x"), f.at("y"), f.at("width"), f.at("height"));
    s.items.push_back({"\"" + names[i] + "\"", enlarge > 1 ? c.enlarged(enlarge) : c});
  }
  return s;
}

void checker(Canvas& c, int x, int y, int w, int h) {
  const Color light = hex("#9baaca"), dark = hex("#8494b8");
  for (int row = 0; row < h; row += 8) {
    for (int col = 0; col < w; col += 8) {
      const bool odd = ((row / 8) + (col / 8)) % 2 == 1;
      // The last square of a row or column is cut to fit: w = 20 gives widths 8, 8 and 4, so
      // nothing is painted outside the box.
      c.fill(rect(x + col, y + row, std::min(8, w - col), std::min(8, h - row)),
             odd ? dark : light);
    }
  }
}

// A line of text set in the tile font the way the game's renderer sets it: each glyph at the pen
// plus its offset in the cell, the pen moved on by the character's advance (or the glyph box's
// width), some marks moved up or down.
Canvas tileFontSample(const std::string& fonts, const std::string& text) {
  const nlohmann::json d = readJson(fonts + "/yellow_tiles.json");
  const Canvas picture = readPng(fonts + "/yellow_tiles.png");
  // The order is the frame numbering: position i is the frame named 1000 + i, so '#' is "1000",
  // '0' is "1007" and 'A' is "1046". Moving a character would pick the wrong glyphs.
  const std::string chars =
      "#$%()+-0123456789@[]abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ?:;,.'\"";
  // A character that matches no rule, such as 'B' or 'a', takes the box width passed in.
  auto advance = [](char c, int box) {
    if (std::string("MOQW%").find(c) != std::string::npos) return 56.0;
    if (std::string("ACEFGHJKLNPRSTUVXYZ023456789+-").find(c) != std::string::npos) return 42.0;
    if (c == '1') return 35.0;
    if (c == 'I') return 28.0;
    if (std::string("():;,.").find(c) != std::string::npos) return 21.0;
    if (c == '\'' || c == '"') return 14.0;
    if (c == ' ') return 30.0;
    return double(box);
  };
  // y grows downwards, so a positive value lowers the mark: a comma drops by 21 and a quote rises
  // by 21.
  auto lift = [](char c) {
    if (c == ';') return 3.5;
    if (c == ',' || c == '.') return 21.0;
    if (c == '\'' || c == '"') return -21.0;
    return 0.0;
  };
  double width = 0;
  // Sizing assumes a box of 49, while the drawing loop uses each glyph's own sourceWidth;
  // Canvas::draw clips whatever passes the right edge.
  for (char c : text) width += advance(c, 49);
  Canvas out(int(width) + 8, 49 + 30);
  double pen = 4;
  for (char c : text) {
    const size_t i = chars.find(c);
    // A space or a character with no glyph moves the pen and draws nothing.
    if (c == ' ' || i == std::string::npos) {
      pen += advance(c, 49);
      continue;
    }
    const auto& f =
        d["sheet"]["frames"].at(d["frameIndex"].at(std::to_string(1000 + i)).get<size_t>() - 1);
    // These fields may be absent, as descriptorJson writes them only for trimmed frames; the
    // offset is then zero.
    const int sx = f.value("sourceX", 0), sy = f.value("sourceY", 0);
    const Canvas glyph = picture.crop(f["x"], f["y"], f["width"], f["height"]);
    out.draw(glyph, int(std::lround(pen + sx)), int(std::lround(8 + sy + lift(c))));
    pen += advance(c, f.value("sourceWidth", 49));
  }
  return out;
}

}  // namespace

void writeContactSheet(const std::string& resources, const std::string& out,
                       const OutlineFont& font, const std::string& only) {
  namespace fs = std::filesystem;
  std::vector<Section> sections;
  const char* sheets[] = {"green_letter_tiles", "yellow_letter_tiles", "grid_squares",
                          "on_screen",          "instructions",        "vt_man",
                          "vt_man_extra"};
  // These sheets are read whatever `only` says, so a missing one throws even if its section would
  // be filtered out.
  for (const char* name : sheets) {
    sections.push_back(sheetSection(resources + "/image_sheets", name, "@2_0x", 1));
  }
  if (fs::exists(resources + "/fonts/yellow_tiles.json")) {
    sections.push_back(sheetSection(resources + "/fonts", "yellow_tiles", "", 1));
    Section sample{"yellow_tiles set as text", {}};
    for (const char* line : {"LEVEL 12: WORD JOURNEYS", "SCORE 1,250 (GOLD STAR 95%)",
                             "\"QUICK\" BOXED WIZARDS' JAM?", "#$+-@[] MOVE TARGET 3; DONE."}) {
      sample.items.push_back({line, tileFontSample(resources + "/fonts", line)});
    }
    sections.push_back(std::move(sample));
  }
  Section pictures{"images (@2_0x)", {}};
  if (fs::exists(resources + "/images")) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(resources + "/images")) {
      const std::string n = e.path().filename().string();
      if (n.find("@2_0x.png") != std::string::npos) files.push_back(n);
    }
    // directory_iterator promises no order, so sorting keeps the layout the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& n : files) pictures.items.push_back({n, readPng(resources + "/images/" + n)});
  }
  if (!pictures.items.empty()) sections.push_back(std::move(pictures));
  if (!only.empty()) {
    std::erase_if(sections,
                  [&](const Section& s) { return s.title.find(only) == std::string::npos; });
  }

  // Lay the items out in rows, each under its section's title.
  struct Placed {
    const Item* item;
    int x, y, w;
  };
  struct Title {
    std::string text;
    int y;
  };
  std::vector<Placed> placed;
  std::vector<Title> titles;
  int y = kPad;
  for (const Section& s : sections) {
    titles.push_back({s.title, y});
    y += 30;
    int x = kPad, rowH = 0;
    for (const Item& it : s.items) {
      const int labelW = int(font.text(it.label, 13).bounds().width()) + 4;
      const int w = std::max(it.picture.width(), labelW);
      // Wraps when the item would cross the right margin: w = 300 at x = 1500 reaches 1800, past
      // 1790. The x > kPad test stops an item too wide for any row from leaving an empty row
      // before it.
      if (x + w > kWidth - kPad && x > kPad) {
        x = kPad;
        y += rowH + kPad;
        rowH = 0;
      }
      placed.push_back({&it, x, y, w});
      rowH = std::max(rowH, it.picture.height() + kLabel);
      x += w + kPad;
    }
    y += rowH + 2 * kPad;
  }
  Canvas sheet(kWidth, y);
  sheet.fill(rect(0, 0, kWidth, y), hex("#3b5998"));
  for (const Title& t : titles) {
    sheet.fill(font.text(t.text, 20).transformed(Affine::translate(kPad, t.y + 20)),
               palette::kWhite);
  }
  for (const Placed& p : placed) {
    const Canvas& pic = p.item->picture;
    // Picture and label are each centred in p.w, the larger of their two widths.
    const int px = p.x + (p.w - pic.width()) / 2;
    checker(sheet, px, p.y, pic.width(), pic.height());
    sheet.draw(pic, px, p.y);
    const Path label = font.text(p.item->label, 13);
    // Taking off x0 cancels the gap between the text's origin and its first ink, so the visible
    // label is centred.
    const double lx = p.x + (p.w - label.bounds().width()) / 2 - label.bounds().x0;
    sheet.fill(label.transformed(Affine::translate(lx, p.y + pic.height() + 14)), palette::kWhite);
  }
  writePng(out, sheet);
}

}  // namespace vt::art
