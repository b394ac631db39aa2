#include "formats/numeric_items.h"

#include <cctype>

namespace shell {

std::vector<long> readNumericItems(const std::string& contents) {
  std::vector<long> items;
  size_t i = 0, n = contents.size();
  auto separator = [](char c) { return c == ',' || c == '\r' || c == '\n' || c == ' ' || c == '\t'; };
  while (i < n && contents[i] != '\x1A') {
    if (separator(contents[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < n && !separator(contents[i]) && contents[i] != '\x1A') ++i;
    std::string item = contents.substr(start, i - start);
    size_t k = 0;
    bool negative = false;
    if (k < item.size() && (item[k] == '-' || item[k] == '+')) negative = item[k++] == '-';
    long value = 0;
    // Large values wrap to 16 bits, as the integers of the file format do;
    // wrapping at each digit keeps a long run of digits from overflowing.
    for (; k < item.size() && std::isdigit(static_cast<unsigned char>(item[k])); ++k)
      value = (value * 10 + (item[k] - '0')) & 0xFFFF;
    value = static_cast<short>(static_cast<unsigned short>(value));
    items.push_back(negative ? -value : value);
  }
  return items;
}

}  // namespace shell
