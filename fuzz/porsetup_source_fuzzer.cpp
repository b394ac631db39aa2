// porsetup's source parser: a source either is refused with a SourceError
// or stands for data files; the source emitted for what was read must read
// back to the same files.
#include <cstdlib>

#include "fuzz_shell.h"
#include "menu_build.h"
#include "source_emit.h"
#include "source_error.h"
#include "source_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  porsetup::MenuSource source;
  try {
    source = porsetup::parseSource(fuzzing::bytesOf(data, size), "fuzz.yaml");
  } catch (const porsetup::SourceError&) {
    return 0;
  }
  const std::vector<porsetup::DataFile> files = porsetup::buildFiles(source);
  const std::string emitted = porsetup::emitSource(source, {}, {});
  const std::vector<porsetup::DataFile> again = porsetup::buildFiles(porsetup::parseSource(emitted, "emitted.yaml"));
  if (files.size() != again.size()) std::abort();
  for (size_t i = 0; i < files.size(); ++i)
    if (files[i].name != again[i].name || files[i].bytes != again[i].bytes) std::abort();
  return 0;
}
