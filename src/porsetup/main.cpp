/*
 * Passes the arguments after the program name, the current directory and the standard streams to
 * runPorsetup, whose result becomes the exit status.
 */
#include <iostream>

#include "porsetup_cli.h"

int main(int argc, char** argv) {
  return porsetup::runPorsetup(std::vector<std::string>(argv + 1, argv + argc), ".", std::cin, std::cout, std::cerr);
}
