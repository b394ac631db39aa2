// porsetup's source reader alone, on a tree built from the input (see
// source_tree.h): a source is either refused with a SourceError or read.
// Fast; porsetup_source_fuzzer feeds the same reader YAML text, builds the
// data files of what was read and checks that the emitted source reads
// back to the same files.
#include "source_error.h"
#include "source_parse.h"
#include "source_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    porsetup::readSource(fuzzing::sourceTreeOf(data, size), "fuzz.yaml");
  } catch (const porsetup::SourceError&) {
  }
  return 0;
}
