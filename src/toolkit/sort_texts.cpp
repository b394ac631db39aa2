// Sorting a range of texts without regard to letter case.
#include <utility>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

Text upperCased(Text text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

// A quicksort on the upper-cased texts; the texts themselves keep their case.
// std::string compares bytes as unsigned codes, a prefix before the longer text.
void SortTexts(int first, int last, std::vector<Text>& list) {
  if (first >= last) return;
  const Text pivot = upperCased(list[static_cast<size_t>((first + last) / 2)]);
  int i = first, j = last;
  auto at = [&list](int k) -> Text& { return list[static_cast<size_t>(k)]; };
  do {
    while (upperCased(at(i)) < pivot) ++i;
    while (upperCased(at(j)) > pivot) --j;
    if (j >= i) {
      std::swap(at(i), at(j));
      ++i;
      --j;
    }
  } while (j >= i);
  if (j > first) SortTexts(first, j, list);
  if (last > i) SortTexts(i, last, list);
}

}  // namespace toolkit
