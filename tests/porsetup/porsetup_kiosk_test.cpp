// porsetup --kiosk: the starter menu of a locked session, and porsetup's
// --version.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data_files.h"
#include "porsetup/data_files_read.h"
#include "porsetup_run.h"

namespace {

using porsetup_test::porsetup;
using testkit::TempDir;

// Makes the kiosk starter menu in a new directory, then reads the built records back to see that
// no command starts with a listed program or lets the user type arguments. It also checks the
// source's permissions, the refusal to replace an existing menu, and the version and help output.
TEST(KioskMenu, IsWrittenAndBuiltWithoutAQuestionAndOffersNoEditorOrInstaller) {
  TempDir base;
  // The path is relative and its directories do not exist yet, so porsetup has to create them
  // under the base.
  porsetup_test::Run run = porsetup({"--kiosk", "etc/porticor/default"}, base.path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string dir = base.path() + "/etc/porticor/default";
  const auto files = porsetup_test::filesOf(dir);
  // This must hold before files.at below, which throws when the name is missing.
  ASSERT_TRUE(files.count("MENU.MNU"));
  EXPECT_TRUE(files.count("menu.yaml"));
  EXPECT_TRUE(files.count("param.men"));
  // The source holds the menu's passwords: its owner's alone.
  struct stat source {};
  ASSERT_EQ(stat((dir + "/menu.yaml").c_str(), &source), 0);
  // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
  EXPECT_EQ(source.st_mode & 07777, 0600u);
  const std::string& mnu = files.at("MENU.MNU");
  for (size_t at = 0; at + menufiles::MnuRecordLength <= mnu.size(); at += menufiles::MnuRecordLength) {
    const menufiles::MenuOption o = menufiles::mnuFields(mnu.substr(at, menufiles::MnuRecordLength));
    for (const std::string& line : o.commands) {
      // rfind with position 0 looks at the start of the line alone, so "sh" also rules out any
      // command that merely begins with these letters, while a later "sh" passes.
      for (const char* unsafe : {"porsetup", "editor", "EDITOR", "vi", "less", "more", "man ", "sh"})
        EXPECT_NE(line.rfind(unsafe, 0), 0u) << o.title << ": " << line;
      EXPECT_NE(line.rfind("*", 0), 0u) << o.title << ": no typed arguments";
    }
  }
  EXPECT_EQ(porsetup({"check"}, dir).status, 0) << porsetup({"check"}, dir).out;
}

TEST(KioskMenu, IsNeverWrittenOverAMenu) {
  TempDir dir;
  dir.write("MENU.MNU", testkit::mnuFile({{"Mine", {"echo mine"}, "", ""}}));
  porsetup_test::Run run = porsetup({"--kiosk"}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("already holds a menu"), std::string::npos) << run.err;
  // The refusal comes before anything is written, so no source is left beside the old menu.
  EXPECT_FALSE(dir.exists("menu.yaml"));
}

TEST(Porsetup, VersionAndHelp) {
  TempDir dir;
  porsetup_test::Run version = porsetup({"--version"}, dir.path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("porsetup ", 0), 0u) << version.out;
  porsetup_test::Run help = porsetup({"--help"}, dir.path());
  EXPECT_NE(help.out.find("--kiosk"), std::string::npos) << help.out;
}

}  // namespace
