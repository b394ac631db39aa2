// porsetup without arguments: the starter menu, and the source in the
// editor, built when the editor ends or offered again after a mistake.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "data_files.h"
#include "edit_flow.h"
#include "porsetup_run.h"

namespace {

using porsetup_test::filesOf;
using porsetup_test::porsetup;
using testkit::TempDir;

// Follows porsetup when it is started without a command: it makes a starter menu in an empty
// directory, or else opens the source in an editor and builds the result. Most tests call
// startOrEditMenu directly with a scripted editor and typed answers, and then compare the files,
// both output streams and the status. The first and last go through the porsetup helper instead,
// the last one with real commands as editors.
const char* const kGood = "menu: MENU\noptions:\n  - title: Edited\n    commands: [echo edited]\n";
const char* const kBroken = "menu: MENU\noptions:\n  - title: abcdefghijklmnopqrstuvwxyz\n";

// An editor that writes the given texts, one per call, and remembers what
// it found in the file.
struct ScriptedEditor {
  std::vector<std::string> writes;
  // What the file held before each call's own write, so its size is also the number of calls.
  std::vector<std::string> found;
  // Borrowed from the test, whose directory must outlive the editor.
  const TempDir* dir;
  int operator()(const std::string& path) {
    found.push_back(dir->read("menu.yaml"));
    EXPECT_EQ(path, dir->file("menu.yaml"));
    // The size already counts this call, so the first call writes writes[0]. Once the texts run
    // out, the file is left as it was found.
    if (found.size() <= writes.size()) dir->write("menu.yaml", writes[found.size() - 1]);
    return 0;
  }
};

struct Flow {
  int status;
  std::string out, err;
};

Flow edit(const TempDir& dir, ScriptedEditor& editor, const std::string& typed = "") {
  std::istringstream in(typed);
  std::ostringstream out, err;
  // std::ref keeps the caller's editor in use; with a copy, the test would find its list of calls
  // empty.
  int status = porsetup::startOrEditMenu(dir.path(), in, out, err, std::ref(editor));
  return {status, out.str(), err.str()};
}

TEST(EditFlow, AnEmptyDirectoryGetsAStarterMenuThatChecksClean) {
  TempDir dir;
  porsetup_test::Run run = porsetup({}, dir.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("made a starter menu in " + dir.path()), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Edit " + dir.file("menu.yaml")), std::string::npos) << run.out;
  for (const char* name : {"menu.yaml", "MENU.MNU", "param.men", "macro.men"}) EXPECT_TRUE(dir.exists(name)) << name;
  EXPECT_EQ(porsetup({"check"}, dir.path()).out, "porsetup: no problems found.\n");
}

TEST(EditFlow, AMenuWithoutSourceIsShownIntoTheEditorAndBuilt) {
  TempDir dir;
  dir.write("MENU.MNU", testkit::mnuFile({{"Old title", {"old"}, "", ""}}));
  // One text for one call: the editor should first see the source made from MENU.MNU, then replace
  // it.
  ScriptedEditor editor{{kGood}, {}, &dir};
  Flow flow = edit(dir, editor);
  EXPECT_EQ(flow.status, 0) << flow.err;
  ASSERT_EQ(editor.found.size(), 1u);
  EXPECT_NE(editor.found[0].find("title: Old title"), std::string::npos) << editor.found[0];
  EXPECT_EQ(dir.read("MENU.MNU"), testkit::mnuFile({{"Edited", {"echo edited"}, "", ""}}));
}

TEST(EditFlow, AMistakeIsOfferedForEditingAgain) {
  TempDir dir;
  dir.write("menu.yaml", kGood);
  // The first call saves the broken text, the "y" typed below brings a second call, and that one
  // saves the good text.
  ScriptedEditor editor{{kBroken, kGood}, {}, &dir};
  Flow flow = edit(dir, editor, "y\n");
  EXPECT_EQ(flow.status, 0) << flow.err;
  EXPECT_NE(flow.err.find("menu.yaml:3: option 1 (key 1) title"), std::string::npos) << flow.err;
  EXPECT_NE(flow.out.find("again? (y/n)"), std::string::npos);
  EXPECT_EQ(editor.found.size(), 2u);
  EXPECT_TRUE(dir.exists("MENU.MNU"));
}

TEST(EditFlow, NoToEditingAgainLeavesTheDataFilesAsTheyWere) {
  TempDir dir;
  dir.write("MENU.MNU", testkit::mnuFile({{"Old", {"old"}, "", ""}}));
  dir.write("menu.yaml", "menu: MENU\noptions:\n  - title: Old\n    commands: [old]\n");
  // Taken once both files are in place, so it holds the state that the refused build must
  // preserve.
  auto before = filesOf(dir.path());
  ScriptedEditor editor{{kBroken}, {}, &dir};
  Flow flow = edit(dir, editor, "n\n");
  EXPECT_EQ(flow.status, 1);
  EXPECT_EQ(dir.read("MENU.MNU"), before["MENU.MNU"]);
  // The source keeps the mistake, so the user's typing is not lost; just the data files stay as
  // they were.
  EXPECT_EQ(dir.read("menu.yaml"), kBroken);
  EXPECT_NE(flow.err.find("the data files were not changed"), std::string::npos) << flow.err;
}

TEST(EditFlow, TheEditorIsVisualThenEditor) {
  TempDir dir, elsewhere;
  dir.write("menu.yaml", "menu: MENU\noptions:\n  - title: Old\n");
  elsewhere.write("new.yaml", kGood);
  ::setenv("VISUAL", ("cp '" + elsewhere.file("new.yaml") + "'").c_str(), 1);
  ::setenv("EDITOR", "false", 1);
  // EDITOR is "false" at this point, so success shows that VISUAL was preferred. Its value is a
  // command with an argument of its own, and cp gets the path of menu.yaml as its target.
  porsetup_test::Run run = porsetup({}, dir.path());
  ::unsetenv("VISUAL");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.read("menu.yaml"), kGood);
  // With VISUAL gone the same call falls back to "false", which changes nothing and ends with
  // status 1.
  run = porsetup({}, dir.path());
  ::unsetenv("EDITOR");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("the editor ended with status 1; nothing was built"), std::string::npos) << run.err;
}

}  // namespace
