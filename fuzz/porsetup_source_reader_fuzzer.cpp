// porsetup's source parser alone: a source is either refused with a
// SourceError or read. Fast; porsetup_source_fuzzer also builds the data
// files of what was read and checks that the emitted source reads back to
// the same files.
#include "fuzz_shell.h"
#include "source_error.h"
#include "source_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    porsetup::parseSource(fuzzing::bytesOf(data, size), "fuzz.yaml");
  } catch (const porsetup::SourceError&) {
  }
  return 0;
}
