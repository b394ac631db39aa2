/*
 * Turns DOS paths into host paths, and host names into DOS names, over a cache of directory
 * listings. A path is walked component by component: matchComponent asks the system for the exact
 * name, then looks in the directory's listing without regard to case, then among the remembered
 * names. dosName does the remembering, so a name with no exact translation can be led back, here
 * or in hostWord, only after dosName was asked for its DOS form. Wildcard matching and path
 * splitting work on the strings alone.
 */
#include "platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/host.h"

namespace platform {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDrivePrefix(const std::string& p) {
  return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

// The components of a DOS path without its drive prefix, and whether it
// starts at the root.
std::vector<std::string> components(const std::string& dosPath, bool& fromRoot) {
  // Whatever the drive letter, it is dropped; namesOtherDrive tells C: from the rest. "C:\a\\b\"
  // gives "a" and "b" from the root, "C:a" gives "a" relative to the current directory.
  const std::string p = hasDrivePrefix(dosPath) ? dosPath.substr(2) : dosPath;
  fromRoot = !p.empty() && isSeparator(p[0]);
  std::vector<std::string> parts;
  for (size_t i = 0; i < p.size();) {
    size_t end = i;
    while (end < p.size() && !isSeparator(p[end])) ++end;
    if (end > i) parts.push_back(p.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

// Letter case does not tell DOS names apart: A-Z as a-z.
std::string folded(std::string name) {
  // Bytes outside A-Z stay as they are, whatever the locale, so names differing only in the case
  // of an accented letter remain two names.
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// The name with "~n" before its extension.
std::string numbered(const std::string& name, int n) {
  size_t dot = name.find_last_of('.');
  // A leading dot does not begin an extension: "a.b.txt" becomes "a.b~2.txt", but ".abc" becomes
  // ".abc~2".
  if (dot == std::string::npos || dot == 0) dot = name.size();
  return name.substr(0, dot) + "~" + std::to_string(n) + name.substr(dot);
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A file system stamps a change with a clock that advances in steps of a
// few milliseconds: a directory changed that recently may change again
// under the same stamp, so what was read of it then is not kept.
bool changedJustNow(const timespec& modified) {
  constexpr int64_t StampStepNanos = 20'000'000;
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  // A stamp in the future gives a negative age, which also counts as just now.
  const int64_t age = (static_cast<int64_t>(now.tv_sec) - modified.tv_sec) * 1'000'000'000 + (now.tv_nsec - modified.tv_nsec);
  return age < StampStepNanos;
}

}  // namespace

HostEncoding NameTable::encoding() const { return host_ ? host_->textEncoding() : encoding_; }

const std::vector<std::string>* NameTable::readDirectory(const std::string& hostDir) {
  DIR* d = ::opendir(hostDir.empty() ? "." : hostDir.c_str());
  if (!d) return nullptr;
  Listing fresh;
  struct stat st;
  // The stamp is taken before the names are read, so a change during the reading leaves a newer
  // stamp on the directory and the listing is later found stale. If fstat fails, the listing stays
  // invalid and serves only the present look-up.
  if (::fstat(::dirfd(d), &st) == 0) {
    fresh.valid = !changedJustNow(st.st_mtim);
    fresh.device = st.st_dev;
    fresh.inode = st.st_ino;
    fresh.modified = st.st_mtim;
  }
  fresh.dir = hostDir;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") fresh.names.push_back(std::move(n));
  }
  ::closedir(d);
  const HostEncoding hostEncoding = encoding();
  for (const std::string& n : fresh.names) {
    bool exact;
    const std::string dos = hostToCp437(n, hostEncoding, exact);
    // Of names that fold alike, emplace keeps the first the system gave; the others are still
    // reached by their exact spelling. Inexact names stay out, as they are found through
    // remembered_.
    if (exact) fresh.byFoldedName.emplace(folded(dos), n);
  }
  // Each directory has one slot, overwritten at every reading. Adding a slot may move the others,
  // so a Listing pointer obtained earlier must not be used after this.
  Listing* kept = listingRead(hostDir);
  if (!kept) kept = &listings_.emplace_back();
  *kept = std::move(fresh);
  return &kept->names;
}

NameTable::Listing* NameTable::listingRead(const std::string& hostDir) {
  for (Listing& listing : listings_)
    if (listing.dir == hostDir) return &listing;
  return nullptr;
}

const NameTable::Listing* NameTable::listingOf(const std::string& hostDir) {
  // A directory's time of change moves with every name made, renamed or
  // removed in it, by any program. One never read is read at once: reading
  // it looks at its times itself.
  const Listing* kept = listingRead(hostDir);
  if (kept && kept->valid) {
    struct stat st;
    if (::stat(hostDir.empty() ? "." : hostDir.c_str(), &st) != 0) return nullptr;
    // Device and inode are compared too, since another directory may have taken this path.
    if (kept->device == st.st_dev && kept->inode == st.st_ino && sameTime(kept->modified, st.st_mtim)) return kept;
  }
  return readDirectory(hostDir) ? listingRead(hostDir) : nullptr;
}

std::string NameTable::dosName(const std::string& hostDir, const std::string& hostName) {
  bool exact;
  const std::string dos = hostToCp437(hostName, encoding(), exact);
  if (exact) return dos;
  // This does not read the directory: unless it was read before, candidates are checked against
  // the remembered names alone.
  const Listing* in = listingRead(hostDir);
  for (int n = 1;; ++n) {
    const std::string candidate = n == 1 ? dos : numbered(dos, n);
    const std::string key = folded(candidate);
    if (in && in->byFoldedName.count(key)) continue;  // the name of another file
    // emplace leaves an existing entry untouched, so asking again for the same host name gives the
    // same DOS form. If another host name holds "x.txt", this one tries "x~2.txt", then "x~3.txt".
    const auto [entry, added] = remembered_.emplace(key, hostName);
    if (added || entry->second == hostName) return candidate;
  }
}

std::string NameTable::matchComponent(const std::string& dir, const std::string& component, LastName& kind) {
  kind = LastName::Unknown;
  if (component == "." || component == "..") return component;
  const std::string host = cp437ToHost(component, encoding());
  struct stat st;
  const std::string exact = (dir.empty() ? std::string() : dir + "/") + host;
  // lstat finds a link even when its target is gone. The kind then stays Unknown, because the link
  // does not tell what it leads to.
  if (::lstat(exact.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) kind = S_ISREG(st.st_mode) ? LastName::File : LastName::NotFile;
    return host;
  }
  const std::string key = folded(component);
  if (const Listing* listing = listingOf(dir)) {
    const auto found = listing->byFoldedName.find(key);
    if (found != listing->byFoldedName.end()) return found->second;
  }
  const auto remembered = remembered_.find(key);
  if (remembered != remembered_.end()) return remembered->second;
  // The very name was not there a moment ago, and no other leads to it.
  kind = LastName::Missing;
  return host;
}

std::string NameTable::hostWord(const std::string& word) const {
  std::string host;
  for (size_t i = 0; i <= word.size();) {
    size_t end = i;
    while (end < word.size() && !isSeparator(word[end])) ++end;
    const std::string component = word.substr(i, end - i);
    // The directory plays no part here: a remembered name is replaced wherever it stands in the
    // word, and the separators are copied as typed.
    const auto remembered = component.empty() ? remembered_.end() : remembered_.find(folded(component));
    host += remembered != remembered_.end() ? remembered->second : cp437ToHost(component, encoding());
    if (end < word.size()) host += word[end];
    i = end + 1;
  }
  return host;
}

bool namesOtherDrive(const std::string& p) {
  return hasDrivePrefix(p) && std::toupper(static_cast<unsigned char>(p[0])) != 'C';
}

std::string NameTable::hostPathFor(const std::string& currentDir, const std::string& dosPath, LastName* last) {
  bool fromRoot;
  const std::vector<std::string> parts = components(dosPath, fromRoot);
  std::string result = fromRoot ? "/" : currentDir.empty() ? "." : currentDir;
  LastName kind = LastName::Unknown;
  for (const std::string& component : parts) {
    // Each call overwrites kind, so in the end it speaks of the last component only; a path
    // without components leaves it Unknown.
    const std::string matched = matchComponent(result, component, kind);
    if (result != "/") result += "/";
    result += matched;
  }
  if (last) *last = kind;
  return result;
}

std::string NameTable::dosPathAsFound(const std::string& currentDir, const std::string& dosPath) {
  bool fromRoot;
  const std::vector<std::string> parts = components(dosPath, fromRoot);
  std::string host = fromRoot ? "/" : currentDir.empty() ? "." : currentDir;
  std::string dos = fromRoot ? "/" : "";
  LastName kind;
  for (const std::string& component : parts) {
    const std::string matched = matchComponent(host, component, kind);
    // host must still be the parent directory here, as dosName checks the name against that
    // directory's listing; it is extended only afterwards.
    dos += (component == "." || component == ".." ? component : dosName(host, matched)) + "/";
    if (host != "/") host += "/";
    host += matched;
  }
  return dos;
}

void splitDosPath(const std::string& dosPath, std::string& directory, std::string& name) {
  size_t cut = 0;
  if (hasDrivePrefix(dosPath)) cut = 2;
  // The two parts joined give the input again: "C:a.txt" splits into "C:" and "a.txt", and "sub\"
  // into "sub\" and an empty name.
  for (size_t i = 0; i < dosPath.size(); ++i)
    if (isSeparator(dosPath[i])) cut = i + 1;
  directory = dosPath.substr(0, cut);
  name = dosPath.substr(cut);
}

namespace {

bool matchFrom(const char* p, const char* n) {
  for (; *p; ++p) {
    if (*p == '*') {
      while (*p == '*') ++p;
      if (!*p) return true;
      // The rest of the pattern is tried at each remaining position: for "A*C" and "abc", "C"
      // fails at "bc" and matches at "c".
      for (const char* k = n; *k; ++k)
        if (matchFrom(p, k)) return true;
      return matchFrom(p, n + std::char_traits<char>::length(n));
    }
    // "?" needs a character too, so "A?" does not match "A".
    if (!*n) return false;
    if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*n)))
      return false;
    ++n;
  }
  return *n == 0;
}

}  // namespace

bool dosWildcardMatch(const std::string& pattern, const std::string& name) {
  if (matchFrom(pattern.c_str(), name.c_str())) return true;
  // "NAME.*" also matches NAME without any extension, as on DOS.
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
      name.find('.') == std::string::npos)
    return matchFrom(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str());
  return false;
}

}  // namespace platform
