// Names and command lines between the PC's code page 437 and the host's
// UTF-8: what the picker lists, what the viewer opens, what doit.bat holds.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::ShellRun;
using testkit::kAltF;
using testkit::kAltV;
using testkit::kCtrlEnd;
namespace scan = platform::scan;

namespace {

const std::string kCafe = "caf\xC3\xA9.txt";
// The literal is split after \x9F because a hex escape takes in every hex digit that follows, and
// the "e" of "e.txt" would be read as part of it.
const std::string kGruesse = "Gr\xC3\xBC\xC3\x9F" "e.txt";
const std::string kNihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt";

TEST(HostNames, ThePickerListsHostNamesLegibly) {
  ShellRun s;
  s.writeMenu({{"Type", {"*type"}, "", ""}});
  for (const std::string& name : {kCafe, kGruesse, kNihongo}) s.dir.write(name, "x");
  s.host.at(1).type("1");
  s.host.at(2).key(kAltF);
  s.host.at(2.5).key(kCtrlEnd).type("*.txt\r");
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(7, 21, 20), "(  3 file(s) found )") << s.dump();
    EXPECT_EQ(s.row(8, 21, 12), "caf\x82.txt    ");
    EXPECT_EQ(s.row(9, 21, 12), "Gr\x81\xE1" "e.txt   ");
    // Characters that code page 437 lacks show as \xFE, one for each character and not for each
    // byte: nine UTF-8 bytes give three marks here. The trailing blanks in these expectations fill
    // the 12 columns read.
    EXPECT_EQ(s.row(10, 21, 12), "\xFE\xFE\xFE.txt     ");
  });
  s.host.at(3.5).press(scan::Esc);
  s.host.at(4).press(scan::Esc);
  s.run();
}

TEST(HostNames, CommandsTypedTextAndPickedNamesLeaveInTheHostsEncoding) {
  // A picked name arrives as the host's own bytes, also when they are no UTF-8.
  for (const std::string& name : {kNihongo, std::string("caf\xE9.txt"), kGruesse}) {
    SCOPED_TRACE(name);
    ShellRun s;
    s.writeMenu({{"Echo", {"echo \x82", "*echo \x82 \""}, "", ""}});
    s.dir.write(name, "x");
    s.host.at(1).type("1");
    // The typed \x81 and the picked name are separate words, split by the blank. Each comes back
    // in its own single quotes, and the double quote that ends the menu command does not reach
    // doit.bat.
    s.host.at(2).type("\x81 ").key(kAltF);
    s.host.at(2.5).key(kCtrlEnd).type("*.txt\r");
    s.host.at(3).type("\r");
    s.host.at(3.5).type("\r");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")),
              (std::vector<std::string>{"echo off", "echo \xC3\xA9", "echo \xC3\xA9 '\xC3\xBC' '" + name + "'"}));
  }
}

TEST(HostNames, TheViewerOpensTheHostsFileByItsCodePage437Name) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "", ""}});
  s.dir.write(kCafe, "the caf\xC3\xA9 file\r\n");
  s.host.at(1).key(kAltV);
  s.host.at(1.5).key(kCtrlEnd).type("caf\x82.txt\r");
  s.host.at(2).call([&](platform::VirtualPc&) {
    EXPECT_NE(s.row(6).find("[ caf\x82.txt ]"), std::string::npos) << s.dump();
    // Only the first seven columns are compared, which stops just before the first byte of the
    // text that is not ASCII.
    EXPECT_EQ(s.row(7, 9, 7), "the caf");
  });
  s.host.at(2.5).press(scan::Esc);
  s.run();
}

}  // namespace
