#include "utilities/file_picker.h"

#include "shell/porticor.h"

namespace shell {

bool FilePicker::pickFile(const Text&, bool, Text& picked) {
  picked.clear();
  return true;
}

int FilePicker::directoryScan(const Text&, int, bool, std::vector<Text>& names) {
  names.assign(1, "");
  return 0;
}

}  // namespace shell
