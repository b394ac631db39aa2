#pragma once
// Writes the shell's data files in their exact byte layouts, for fixtures.
#include <array>
#include <string>
#include <vector>

namespace testkit {

struct MenuOption {
  std::string title;
  std::vector<std::string> commands;  // up to ten
  std::string description;
  std::string password;
};

struct SubOption {
  std::string parentTitle;
  std::string title;
  std::vector<std::string> commands;
  std::string description;
  std::string password;
};

// A text padded with blanks (or cut) to a width.
std::string padded(const std::string& text, size_t width);

std::string mnuRecord(const MenuOption& option);   // 700 bytes
std::string mn2Record(const SubOption& option);    // 725 bytes
std::string mnuFile(const std::vector<MenuOption>& options);
std::string mn2File(const std::vector<SubOption>& options);
// Ten 15-byte records; a macro's "!" is kept as written.
std::string macroFile(const std::vector<std::string>& macros);
// Lines each ended by CR LF.
std::string crlfLines(const std::vector<std::string>& lines);
// One scrambled integer per character, a line each.
std::string passwordFile(const std::string& password);

// A directory of its own for one test, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace testkit
