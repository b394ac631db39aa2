// Writes the fuzz targets' seeds in the data files' exact byte layouts, with
// the writers the test fixtures and porsetup use, and the trees of the YAML
// seeds of porsetup_source for its reader's fast target. Run it after a
// change of a layout or of a target's input, and commit what it writes:
//
//   build-fuzz/bin/make_fuzz_seeds fuzz/seeds
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "porsetup/data_files_write.h"
#include "source_tree.h"

using namespace menufiles;
namespace fs = std::filesystem;

namespace {

fs::path seeds;

void seed(const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(seeds / target);
  std::ofstream(seeds / target / name, std::ios::binary | std::ios::trunc) << bytes;
}

// The menu target's input: two key choices, the .MNU length, the files.
std::string menuInput(char key1, char key2, const std::string& mnu, const std::string& mn2) {
  std::string header{key1, key2, static_cast<char>(mnu.size() & 0xFF), static_cast<char>(mnu.size() >> 8)};
  return header + mnu + mn2;
}

// The viewer target's input: the key choices, then the file.
std::string viewerInput(const std::string& keys, const std::string& file) {
  return static_cast<char>(keys.size()) + keys + file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds DIRECTORY\n";
    return 2;
  }
  seeds = argv[1];

  // Key choices of the menu and viewer targets (fuzz_shell.cpp's strokeFor).
  const char one = 0, two = 1, three = 2, enter = 7, esc = 8, down = 9, right = 12, pageDown = 13,
             end = 16, altS = 19;

  const std::vector<MenuOption> options = {{"Run", {"echo run", "cd \\"}, "Runs two commands", ""},
                                           {"-Tools", {}, "Opens a sub-menu", ""},
                                           {"Locked", {"echo locked"}, "Asks for a password", "secret"}};
  const std::vector<SubOption> subs = {{"-Tools", "First", {"echo first"}, "The first tool", ""},
                                       {"-Tools", "Second", {"#OTHER"}, "Switches menus", ""}};
  seed("menu_files", "launch", menuInput(one, esc, mnuFile(options), ""));
  seed("menu_files", "sub_menu", menuInput(two, enter, mnuFile(options), mn2File(subs)));
  seed("menu_files", "moves", menuInput(down, enter, mnuFile(options), mn2File(subs)));
  seed("menu_files", "switch", menuInput(one, esc, mnuFile({{"Other", {"#OTHER.MNU"}, "", ""}}), ""));
  std::vector<MenuOption> sixteen;
  for (char c = 'a'; c < 'a' + 17; ++c) sixteen.push_back({std::string(25, c), {std::string(60, c)}, "", ""});
  seed("menu_files", "seventeen", menuInput(three, enter, mnuFile(sixteen), ""));
  seed("menu_files", "short_record", menuInput(one, esc, mnuFile(options).substr(0, 1000), ""));

  seed("param_men", "defaults",
       crlfLines({"MENU", "\"A banner\"", "LPT1:", "Exploding", "Yes", "Yes", "MM/DD/YYYY", "12 hr.", "No", "No",
                  "Yes", "Yes", "60", "Press any key", "", "Message", "Yes", "No"}));
  seed("param_men", "program_blank",
       crlfLines({"MENU", "", "LPT1:", "Plain", "None", "No", "DD/MM/YYYY", "24 hr.", "No", "No", "No", "Yes",
                  "1 2 0", "", "blank.exe", "Program", "No", "Yes"}));
  seed("param_men", "short", "MENU\r\n\x1A");

  std::vector<int> colours;
  for (int i = 0; i < 36; ++i) colours.push_back(i % 2 == 0 ? i % 32 : i % 8);
  seed("colors_men", "all_pairs", colourFile(colours));
  seed("colors_men", "blinking", colourFile({31, 7, 16, 0, 15, 1}));
  seed("colors_men", "odd_count", colourFile({14, 1, 15}));

  seed("macro_men", "macros", macroFile({"1", "2!", "\x1B", "echo hi!", "3", "", "", "", "", "!!!!"}));
  seed("macro_men", "short", macroFile({"2"}).substr(0, 20));

  seed("auto_men", "due_now", scheduleFile({{"D", "", "", "12:00"}, {"O", "", "03/07/1993", "12:00"},
                                            {"W", "YYYYYYY", "", "12:00"}, {"M", "", "01/07/1993", "12:01"}}));
  seed("auto_men", "quotes_and_plain", "\"D\",\"\",\"\",\"12:00\"\r\nO,,03/07/1993,12:00\r\n\x1A");

  seed("psw_men", "secret", passwordFile("secret"));
  seed("psw_men", "odd_values", "0\r\n-5\r\n+38\r\n800,94\r\n\x1A");

  seed("file_viewer", "crlf", viewerInput({down, pageDown, right}, "first\r\nsecond\r\n\tthird\r\n"));
  seed("file_viewer", "lone_ends", viewerInput({end, altS, down}, "a\rb\nc\r\r\nd\x1A"));
  std::string lines;
  for (int i = 1; i <= 40; ++i) lines += "line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
  seed("file_viewer", "pages", viewerInput({pageDown, pageDown, pageDown, right, right}, lines));
  // A line longer than the viewer holds, with a tab to expand and Ctrl-Z in it.
  seed("file_viewer", "long_line",
       viewerInput({down, right, pageDown}, "\t" + std::string(40000, 'x') + "\x1A\r\nshort\r\n\tlast"));

  for (const auto& entry : fs::directory_iterator(seeds / "porsetup_source"))
    seed("porsetup_source_reader", entry.path().stem().string(),
         fuzzing::sourceTreeBytes(YAML::LoadFile(entry.path().string())));
  return 0;
}
