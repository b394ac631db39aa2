#include "run/own_files.h"

#include "platform/dos_names.h"

namespace shell {

const std::vector<std::string>& filesTheShellWrites() {
  static const std::vector<std::string> names = {"doit.bat", "param.men", "menu.log", "log*-*.men", "refused.men", "refused.lck"};
  return names;
}

bool isShellDataFile(const std::string& name) {
  static const char* const dataFiles[] = {"*.MNU", "*.MN2", "psw.men", "param.men",
                                          "colors.men", "macro.men", "auto.men"};
  std::string directory, last;
  platform::splitDosPath(name, directory, last);
  // DOS drops the blanks and the final point of a name as it looks it up.
  while (!last.empty() && (last.back() == ' ' || last.back() == '.')) last.pop_back();
  for (const char* pattern : dataFiles)
    if (platform::dosWildcardMatch(pattern, last)) return true;
  return false;
}

}  // namespace shell
