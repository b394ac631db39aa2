#pragma once
// Writes the shell's data files in their exact byte layouts, for fixtures.
#include <array>
#include <string>
#include <vector>

#include "porsetup/data_files_write.h"

namespace testkit {

// The records and their writers are porsetup's own, so fixtures have
// exactly the bytes that porsetup writes.
using menufiles::MenuOption;
using menufiles::SubOption;

// A text padded with blanks (or cut) to a width.
using menufiles::padded;
// 700 and 725 bytes a record.
using menufiles::mnuRecord;
using menufiles::mn2Record;
using menufiles::mnuFile;
using menufiles::mn2File;
// Ten 15-byte records; a macro's "!" is kept as written.
using menufiles::macroFile;
// Lines each ended by CR LF.
using menufiles::crlfLines;
// One scrambled integer per character, a line each.
using menufiles::passwordFile;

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
  // Whether a temporary file of a replacement (a hidden name ending in
  // ".new") was left in the directory.
  bool holdsTemporaryFile() const;

 private:
  std::string path_;
};

// A directory made read-only for a while (a shared menu directory); writable
// again when the object goes, so that it can be removed.
class ReadOnly {
 public:
  explicit ReadOnly(const std::string& dir);
  ~ReadOnly();
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  std::string dir_;
};

}  // namespace testkit
