#include "platform/dos_names.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <vector>

namespace platform {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasDrivePrefix(const std::string& p) {
  return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]));
}

// The entry of `dir` whose name equals `component` without regard to case,
// preferring an exact match; the component itself when there is none.
std::string matchComponent(const std::string& dir, const std::string& component) {
  if (component == "." || component == "..") return component;
  struct stat st;
  std::string exact = (dir.empty() ? std::string() : dir + "/") + component;
  if (::lstat(exact.c_str(), &st) == 0) return component;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return component;
  std::string found = component;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, component.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

bool namesOtherDrive(const std::string& p) {
  return hasDrivePrefix(p) && std::toupper(static_cast<unsigned char>(p[0])) != 'C';
}

std::string hostPathFor(const std::string& currentDir, const std::string& dosPath) {
  std::string p = hasDrivePrefix(dosPath) ? dosPath.substr(2) : dosPath;
  std::string result;
  size_t i = 0;
  if (!p.empty() && isSeparator(p[0])) {
    result = "/";
    while (i < p.size() && isSeparator(p[i])) ++i;
  } else {
    result = currentDir.empty() ? "." : currentDir;
  }
  while (i < p.size()) {
    size_t j = i;
    while (j < p.size() && !isSeparator(p[j])) ++j;
    std::string component = p.substr(i, j - i);
    if (!component.empty()) {
      std::string matched = matchComponent(result, component);
      if (result != "/") result += "/";
      result += matched;
    }
    i = j;
    while (i < p.size() && isSeparator(p[i])) ++i;
  }
  return result;
}

void splitDosPath(const std::string& dosPath, std::string& directory, std::string& name) {
  size_t cut = 0;
  if (hasDrivePrefix(dosPath)) cut = 2;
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
      for (const char* k = n; *k; ++k)
        if (matchFrom(p, k)) return true;
      return matchFrom(p, n + std::char_traits<char>::length(n));
    }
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
