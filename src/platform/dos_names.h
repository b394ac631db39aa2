#pragma once
// DOS file names over a Linux directory tree: a DOS path (drive prefix,
// "\" or "/" separators) is matched component by component against the
// host's names without regard to letter case; DOS wildcards; and the
// translation of names between the host's encoding and code page 437.
#include <sys/types.h>

#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host_text.h"

namespace platform {

class Host;

// What a look-up learnt of the last name of its path, for a caller that
// asks only whether a file is there: then the system need not be asked again.
enum class LastName {
  Unknown,  // a link, ".", "..", a name matched in other letters or remembered
  Missing,  // no name in its directory is that name
  File,     // a file of exactly that name
  NotFile,  // a directory, or another kind that is not a file, of exactly that name
};

// The host's names as the PC sees them, and back. A name whose characters
// all have a place in code page 437 is simply translated (café.txt is
// "caf\x82.txt"). One that has not (日本語.txt, or bytes that are not
// UTF-8) is shown with NoCp437Glyph for those characters and remembered,
// so that its DOS form leads back to the host's own name; when that form is
// already taken, "~2", "~3", ... before the extension tell it apart.
class NameTable {
 public:
  explicit NameTable(const Host& host) : host_(&host) {}
  // For a program that looks at names as the PC does without running one.
  explicit NameTable(HostEncoding encoding) : encoding_(encoding) {}

  // The host path a DOS path names, relative to `currentDir` unless it
  // starts at the root. Components that exist are matched case-insensitively
  // (an exact match wins); a component that does not exist keeps the
  // letters as written, so a new file gets the name it was given.
  std::string hostPathFor(const std::string& currentDir, const std::string& dosPath, LastName* last = nullptr);
  // A DOS path spelt as the host spells the names it leads through (their
  // letter case; a remembered name's DOS form), with "/" after each and no
  // drive prefix: the directory of a picked name, for a host command.
  std::string dosPathAsFound(const std::string& currentDir, const std::string& dosPath);

  // The names in a host directory, read afresh, in the order the system
  // gives them (valid until the next call); null with errno set when it
  // cannot be read.
  const std::vector<std::string>* readDirectory(const std::string& hostDir);
  // The DOS form of a name in the directory readDirectory read last. Names
  // told apart by "~n" get their numbers in the order they are asked for.
  std::string dosName(const std::string& hostDir, const std::string& hostName);

  // A word the user typed or picked, in the host's encoding: each path
  // component that is the DOS form of a remembered name becomes that name.
  std::string hostWord(const std::string& word) const;

  // The shell changed a directory (created, renamed or removed a file, or
  // ran a program that may have): what was read of any is read again.
  void directoryChanged() {
    for (Listing& listing : listings_) listing.valid = false;
  }

  HostEncoding encoding() const;

 private:
  // What was last read of a directory, kept while the directory is
  // unchanged: the start-up's look-ups of files that do not exist read it
  // once, not once each.
  struct Listing {
    bool valid = false;
    std::string dir;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    std::vector<std::string> names;
    // The case-folded DOS form of each name that translates exactly.
    std::unordered_map<std::string, std::string> byFoldedName;
  };
  const Listing* listingOf(const std::string& hostDir);
  Listing* listingRead(const std::string& hostDir);
  std::string matchComponent(const std::string& dir, const std::string& component, LastName& kind);

  const Host* host_ = nullptr;
  HostEncoding encoding_ = HostEncoding::Utf8;  // without a host
  // One for each directory looked into: the menu directory, the state
  // directory beside it, a directory of a file pattern.
  std::vector<Listing> listings_;
  // The case-folded DOS form of each remembered name -> the host's name.
  std::unordered_map<std::string, std::string> remembered_;
};

// Splits a DOS path into its directory part (up to and including the last
// separator, or the drive prefix) and its last component.
void splitDosPath(const std::string& dosPath, std::string& directory, std::string& name);

// Whether `name` matches the DOS wildcard `pattern`, letters compared
// without case: "?" matches one character, "*" any run; a pattern that ends
// in ".*" also matches names without an extension, so "*.*" matches every name.
bool dosWildcardMatch(const std::string& pattern, const std::string& name);

// True for a drive prefix other than C: (the only drive there is).
bool namesOtherDrive(const std::string& dosPath);

}  // namespace platform
