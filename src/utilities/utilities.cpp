/*
 * Empty bodies for four Utilities methods: each returns at once, leaving the object unchanged.
 */
#include "utilities/utilities.h"

#include "shell/porticor.h"

namespace shell {

void Utilities::showSystemStatistics() {}
void Utilities::dateTimeEntry() {}
void Utilities::viewerWithPrompt() {}
void Utilities::viewFile(const Text&) {}

}  // namespace shell
