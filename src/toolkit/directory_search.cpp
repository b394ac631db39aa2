// Directory searches: one find-first / find-next step, and a name list
// filled from a whole search.
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr int DosErrorBase = 0x100;
constexpr int FileNotFoundError = DosErrorBase + platform::doserr::FileNotFound;
constexpr int NoMoreFilesError = DosErrorBase + platform::doserr::NoMoreFiles;

}  // namespace

void Toolkit::FindFile(const Text& spec, uint8_t& attributes, Text& name, int step, int& error) {
  platform::SearchResult result;
  if (step == 1) {
    result = pc_.dos().findFirst(spec.substr(0, spec.find('\0')), attributes, search_);
  } else if (step == 2) {
    result = pc_.dos().findNext(search_);
  } else {
    error = 1;
    return;
  }
  // A critical error (a drive not ready) is answered with "fail" at once and
  // its code returned, so DOS never asks the user to abort, retry or fail.
  if (result.criticalError >= 0) {
    error = result.criticalError;
  } else if (result.dosError != 0) {
    error = DosErrorBase + result.dosError;
  } else {
    error = 0;
    // The host's name as found, even when longer than a DOS name, so that
    // it can be opened again.
    name = search_.found.name;
    attributes = search_.found.attributes;
  }
}

void Toolkit::ListDirectory(std::vector<Text>& list, size_t capacity, const Text& spec,
                            uint8_t& attributes, uint8_t requiredMask, int& count, int& error) {
  const uint8_t callersAttributes = attributes;
  list.clear();
  count = 0;
  error = 0;
  for (int step = 1; list.size() < capacity; step = 2) {
    Text name;
    FindFile(spec + '\0', attributes, name, step, error);
    if (error != 0) break;
    if (requiredMask != 0 && (attributes & requiredMask) == 0) continue;
    list.push_back(name);
    ++count;
  }
  // An empty result is not an error.
  if (error == FileNotFoundError || error == NoMoreFilesError) error = 0;
  attributes = callersAttributes;
}

}  // namespace toolkit
