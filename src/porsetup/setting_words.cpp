#include "setting_words.h"

#include <strings.h>

#include <vector>

namespace porsetup {

namespace {

// The settings tested for "Yes" or "No".
const size_t YesNoLines[] = {6, 9, 10, 11, 12, 17, 18};

struct SettingWords {
  size_t line;
  std::vector<const char*> words;
  bool onlyThese;  // any other value is a mistake (else it means "otherwise")
};
const SettingWords Words[] = {
    {4, {"Exploding"}, false},
    {5, {"Daily", "Cumulative", "None"}, true},
    {7, {"DD/MM/YYYY", "MM/DD/YYYY", "DD.MM.YYYY", "DD MM YYYY"}, true},
    {8, {"12 hr.", "24 hr."}, true},
    {16, {"Message", "Program", "None"}, true},
};

bool same(const std::string& a, const char* b) { return ::strcasecmp(a.c_str(), b) == 0; }

}  // namespace

std::optional<std::string> settingAsShellWants(size_t line, const std::string& value, std::string& problem) {
  for (size_t yesNo : YesNoLines)
    if (yesNo == line) {
      if (same(value, "yes") || same(value, "true")) return "Yes";
      if (same(value, "no") || same(value, "false")) return "No";
      problem = "none of \"Yes\", \"No\" (in any letters, or true, false)";
      return std::nullopt;
    }
  for (const SettingWords& s : Words)
    if (s.line == line) {
      for (const char* word : s.words)
        if (same(value, word)) return word;
      // The log takes any value beginning with "Cum" as the cumulative one.
      if (line == 5 && value.rfind("Cum", 0) == 0) return value;
      if (!s.onlyThese) return value;
      problem = "none of";
      for (size_t k = 0; k < s.words.size(); ++k) problem += std::string(k ? ", \"" : " \"") + s.words[k] + "\"";
      problem += " (in any letters)";
      return std::nullopt;
    }
  return value;
}

}  // namespace porsetup
