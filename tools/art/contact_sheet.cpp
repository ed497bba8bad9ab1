#include "contact_sheet.h"

#include <algorithm>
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
      c.fill(rect(x + col, y + row, std::min(8, w - col), std::min(8, h - row)),
             odd ? dark : light);
    }
  }
}

}  // namespace

void writeContactSheet(const std::string& resources, const std::string& out,
                       const OutlineFont& font, const std::string& only) {
  namespace fs = std::filesystem;
  std::vector<Section> sections;
  const char* sheets[] = {"green_letter_tiles", "yellow_letter_tiles", "grid_squares",
                          "on_screen",          "instructions",        "vt_man",
                          "vt_man_extra"};
  for (const char* name : sheets) {
    sections.push_back(sheetSection(resources + "/image_sheets", name, "@2_0x", 1));
  }
  if (fs::exists(resources + "/fonts/yellow_tiles.json")) {
    sections.push_back(sheetSection(resources + "/fonts", "yellow_tiles", "", 1));
  }
  Section pictures{"images (@2_0x)", {}};
  if (fs::exists(resources + "/images")) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(resources + "/images")) {
      const std::string n = e.path().filename().string();
      if (n.find("@2_0x.png") != std::string::npos) files.push_back(n);
    }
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
    const int px = p.x + (p.w - pic.width()) / 2;
    checker(sheet, px, p.y, pic.width(), pic.height());
    sheet.draw(pic, px, p.y);
    const Path label = font.text(p.item->label, 13);
    const double lx = p.x + (p.w - label.bounds().width()) / 2 - label.bounds().x0;
    sheet.fill(label.transformed(Affine::translate(lx, p.y + pic.height() + 14)), palette::kWhite);
  }
  writePng(out, sheet);
}

}  // namespace vt::art
