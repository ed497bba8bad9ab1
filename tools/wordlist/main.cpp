// Makes the game's word list from Debian's scowl lists; README.md says how and from what.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int SIZES[] = {10, 20, 35, 40, 50, 55, 60, 70};
constexpr const char* KINDS[] = {"english-words", "british-words"};
constexpr std::size_t SHORTEST = 2;
constexpr std::size_t LONGEST = 7;

bool isPlayable(const std::string& entry) {
  if (entry.size() < SHORTEST || entry.size() > LONGEST) return false;
  return std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string withoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return line;
}

std::set<std::string> readExclusions(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::set<std::string> excluded;
  for (std::string line; std::getline(in, line);) {
    line = withoutLineEnd(line);
    if (!line.empty() && line[0] != '#') excluded.insert(line);
  }
  return excluded;
}

std::set<std::string> readWords(const std::filesystem::path& scowl,
                                const std::set<std::string>& excluded) {
  std::set<std::string> words;
  for (const char* kind : KINDS) {
    for (int size : SIZES) {
      const auto path = scowl / (std::string(kind) + "." + std::to_string(size));
      std::ifstream in(path);
      if (!in) throw std::runtime_error("cannot read " + path.string());
      for (std::string line; std::getline(in, line);) {
        line = withoutLineEnd(line);
        if (!isPlayable(line) || excluded.count(line) != 0) continue;
        std::transform(line.begin(), line.end(), line.begin(),
                       [](char c) { return static_cast<char>(c - 'a' + 'A'); });
        words.insert(line);
      }
    }
  }
  return words;
}

void writeWords(const std::filesystem::path& out, const std::set<std::string>& words) {
  const auto temp = out.string() + ".tmp";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    for (const std::string& word : words) file << word << '\n';
    file.flush();
    if (!file) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: vt_wordlist SCOWL_DIR EXCLUSIONS_FILE OUTPUT_FILE\n";
    return 2;
  }
  try {
    const auto words = readWords(argv[1], readExclusions(argv[2]));
    writeWords(argv[3], words);
    std::cout << words.size() << " words written to " << argv[3] << "\n";
  } catch (const std::exception& error) {
    std::cerr << "vt_wordlist: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
