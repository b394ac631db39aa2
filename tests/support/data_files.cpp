#include "data_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testkit {

namespace {
constexpr int kScrambleMultiplier = 7;
constexpr int kScrambleAddend = 31;

std::string commandBlock(const std::vector<std::string>& commands) {
  std::string block;
  for (size_t i = 0; i < 10; ++i) block += padded(i < commands.size() ? commands[i] : "", 60);
  return block;
}
}  // namespace

std::string padded(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

std::string mnuRecord(const MenuOption& o) {
  return padded(o.title, 25) + commandBlock(o.commands) + padded(o.description, 50) +
         padded(o.password, 25);
}

std::string mn2Record(const SubOption& o) {
  return padded(o.parentTitle, 25) + padded(o.title, 25) + commandBlock(o.commands) +
         padded(o.description, 50) + padded(o.password, 25);
}

std::string mnuFile(const std::vector<MenuOption>& options) {
  std::string f;
  for (const auto& o : options) f += mnuRecord(o);
  return f;
}

std::string mn2File(const std::vector<SubOption>& options) {
  std::string f;
  for (const auto& o : options) f += mn2Record(o);
  return f;
}

std::string macroFile(const std::vector<std::string>& macros) {
  std::string f;
  for (size_t i = 0; i < 10; ++i) f += padded(i < macros.size() ? macros[i] : "", 15);
  return f;
}

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string f;
  for (const auto& l : lines) f += l + "\r\n";
  return f;
}

std::string passwordFile(const std::string& password) {
  std::string f;
  for (unsigned char c : password) f += std::to_string(c * kScrambleMultiplier + kScrambleAddend) + "\r\n";
  return f;
}

TempDir::TempDir() {
  std::string base = std::filesystem::temp_directory_path() / "porticor-test-XXXXXX";
  std::vector<char> name(base.begin(), base.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

}  // namespace testkit
