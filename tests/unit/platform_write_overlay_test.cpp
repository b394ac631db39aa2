// The state directory: where it is, what is refused, and the overlay that
// sends the files the program writes there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/write_overlay.h"

using testkit::TempDir;

namespace {

// The mask 07777 drops the file type bits and keeps the permission, set-id and sticky bits, so a
// directory made 0700 compares equal to 0700. A path that cannot be examined gives 0, which fails
// such a comparison too.
mode_t modeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// XDG_STATE_HOME for the test, put back afterwards.
class StateHome {
 public:
  explicit StateHome(const std::string& path) {
    // The old value is copied before setenv, because the pointer getenv returned may no longer
    // hold once the environment changes.
    if (const char* old = std::getenv("XDG_STATE_HOME")) old_ = old;
    ::setenv("XDG_STATE_HOME", path.c_str(), 1);
  }
  ~StateHome() {
    // An empty old_ stands for a variable that was unset or empty. The XDG rules treat the two
    // alike, so both end up unset.
    if (old_.empty()) ::unsetenv("XDG_STATE_HOME");
    else ::setenv("XDG_STATE_HOME", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

TEST(StateName, IsThePathWithSlashesAsDashesAndNeverShared) {
  struct Case { const char* dir; const char* name; };
  // A slash becomes a dash, so a dash already in the path must become %2D: otherwise /a-b/c and
  // /a/b-c would both give a-b-c. The percent sign is escaped as %25 in turn, so a path that
  // really contains the text %2D cannot pass for an escaped dash. The leading slash is dropped,
  // except for the root, which would be left with no name at all.
  const Case cases[] = {
      {"/etc/porticor/default", "etc-porticor-default"},
      {"/a-b/c", "a%2Db-c"},
      {"/a/b-c", "a-b%2Dc"},
      {"/50%/x", "50%25-x"},
      {"/", "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::stateNameOf(c.dir), c.name) << c.dir;
}

TEST(StateDirectory, AWritableSafeMenuDirectoryIsItsOwn) {
  TempDir menu;
  std::string error;
  // With no directory given (the empty second argument), the menu directory itself comes back and
  // the state home is not used.
  EXPECT_EQ(platform::resolveStateDirectory(menu.path(), "", error), menu.path()) << error;
}

// A menu directory the user may not write (or, for root, one of another
// user's) sends the state to the state home, made 0700 on the way.
TEST(StateDirectory, ASharedMenuDirectoryGetsOneUnderTheStateHome) {
  TempDir home, base;
  // Declared after home, so it is destroyed first and the variable is put back while the directory
  // it names still exists.
  StateHome xdg(home.path() + "/state");
  const std::string menu = base.path() + "/kiosk-menu";
  ASSERT_EQ(::mkdir(menu.c_str(), 0755), 0);
  // Permission bits do not stop root from writing, so for root the directory is given to another
  // user id instead of being made read-only.
  if (::geteuid() == 0) ASSERT_EQ(::chown(menu.c_str(), 65534, 65534), 0);
  else ::chmod(menu.c_str(), 0555);
  std::string error;
  const std::string state = platform::resolveStateDirectory(menu, "", error);
  ::chmod(menu.c_str(), 0700);
  // Named after the menu's whole path: .../porticor-test-XXXXXX/kiosk-menu.
  const std::string ours = home.path() + "/state/porticor/";
  ASSERT_EQ(state.substr(0, ours.size()), ours) << error;
  const std::string name = state.substr(ours.size());
  const std::string random = base.path().substr(base.path().size() - 6);
  // Only the end is compared, since the start depends on where temporary directories live. Under
  // /tmp with the random part abc123 the whole name would be
  // tmp-porticor%2Dtest%2Dabc123-kiosk%2Dmenu.
  EXPECT_TRUE(name.ends_with("-porticor%2Dtest%2D" + random + "-kiosk%2Dmenu")) << name;
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(modeOf(state), 0700u);
  // The parent directory is made on the way as well and must be just as private as the state
  // directory inside it.
  EXPECT_EQ(modeOf(home.path() + "/state/porticor"), 0700u);
}

TEST(StateDirectory, AGivenOneIsMadeOrCheckedAndUnsafeOnesAreRefused) {
  TempDir base;
  std::string error;
  const std::string made = base.path() + "/new";
  // A given directory wins over the menu directory, which plays no part here. It does not exist
  // yet, so it is made with mode 0700.
  EXPECT_EQ(platform::resolveStateDirectory("/nowhere", made, error), made) << error;
  EXPECT_EQ(modeOf(made), 0700u);

  // The mode is set by a separate chmod because the umask may clear the group's write bit from
  // what mkdir is asked for.
  const std::string shared = base.path() + "/shared";
  ::mkdir(shared.c_str(), 0700);
  ::chmod(shared.c_str(), 0775);
  // An empty result means refusal, and error then says why.
  EXPECT_EQ(platform::resolveStateDirectory("/nowhere", shared, error), "");
  EXPECT_NE(error.find("may be written by other users"), std::string::npos) << error;

  base.write("file", "x");
  EXPECT_EQ(platform::resolveStateDirectory("/nowhere", base.file("file"), error), "");
  EXPECT_NE(error.find("is not a directory"), std::string::npos) << error;

  // Giving a directory to another user takes root, so this case is left out for other users.
  if (::geteuid() == 0) {
    const std::string others = base.path() + "/others";
    ::mkdir(others.c_str(), 0700);
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    EXPECT_EQ(platform::resolveStateDirectory("/nowhere", others, error), "");
    EXPECT_NE(error.find("belongs to another user"), std::string::npos) << error;
  }
}

TEST(StateDirectory, ALockedSessionTrustsOnlyAMenuOthersCannotWrite) {
  TempDir menu;
  // The caller decides which names matter: the check asks this function about a file's name, and
  // here it picks out MENU.MNU alone.
  auto steers = [](const std::string& name) { return name == "MENU.MNU"; };
  std::string error;
  EXPECT_TRUE(platform::trustedMenuDirectory(menu.path(), steers, error)) << error;
  ::chmod(menu.path().c_str(), 0775);
  EXPECT_FALSE(platform::trustedMenuDirectory(menu.path(), steers, error));
  EXPECT_NE(error.find("may be written by other users"), std::string::npos) << error;
  ::chmod(menu.path().c_str(), 0755);
  // A file that says what runs, writable by others: refused; any other file is no matter.
  menu.write("notes.txt", "x");
  ::chmod(menu.file("notes.txt").c_str(), 0666);
  EXPECT_TRUE(platform::trustedMenuDirectory(menu.path(), steers, error)) << error;
  menu.write("MENU.MNU", "x");
  ::chmod(menu.file("MENU.MNU").c_str(), 0664);
  EXPECT_FALSE(platform::trustedMenuDirectory(menu.path(), steers, error));
  EXPECT_NE(error.find("MENU.MNU may be written by other users"), std::string::npos) << error;
  ::chmod(menu.file("MENU.MNU").c_str(), 0644);
  EXPECT_TRUE(platform::trustedMenuDirectory(menu.path(), steers, error)) << error;
  if (::geteuid() == 0) {
    // The mode is still 0644 here, so the owner alone causes the refusal: an owner can change the
    // file whatever its group and other bits say.
    ASSERT_EQ(::chown(menu.file("MENU.MNU").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(platform::trustedMenuDirectory(menu.path(), steers, error));
    ASSERT_EQ(::chown(menu.path().c_str(), 65534, 65534), 0);
    EXPECT_FALSE(platform::trustedMenuDirectory(menu.path(), steers, error));
    EXPECT_NE(error.find("belongs to another user"), std::string::npos) << error;
  }
}

TEST(WriteOverlay, HeldNamesAreWrittenToTheStateAndReadFromItFirst) {
  TempDir menu, state;
  platform::SimHost host;
  platform::NameTable names(host);
  platform::WriteOverlay overlay;
  overlay.use(state.path(), {"param.men", "log*-*.men"});
  // Neither directory has the file yet, so the new path keeps the spelling asked for. Once the
  // state holds param.men, PARAM.MEN leads to that file.
  EXPECT_EQ(overlay.writePath(names, menu.path(), "PARAM.MEN"), state.path() + "/PARAM.MEN");
  EXPECT_EQ(overlay.writePath(names, menu.path(), "log03-07.men"), state.path() + "/log03-07.men");
  EXPECT_EQ(overlay.readPath(names, menu.path(), "param.men"), menu.path() + "/param.men") << "not in the state yet";
  state.write("param.men", "x");
  EXPECT_EQ(overlay.readPath(names, menu.path(), "PARAM.MEN"), state.path() + "/param.men");
  // Names it does not hold, and names with a directory, stay the menu directory's.
  state.write("MENU.MNU", "planted");
  // A file of that name in the state directory is ignored, because MENU.MNU matches none of the
  // patterns given to use().
  EXPECT_EQ(overlay.readPath(names, menu.path(), "MENU.MNU"), menu.path() + "/MENU.MNU");
  EXPECT_EQ(overlay.writePath(names, menu.path(), "notes.txt"), menu.path() + "/notes.txt");
  EXPECT_EQ(overlay.writePath(names, menu.path(), "sub\\param.men"), menu.path() + "/sub/param.men");
}

TEST(WriteOverlay, APlacedNameIsItsHostFileWhereverTheOthersGo) {
  TempDir menu, state, session;
  platform::SimHost host;
  platform::NameTable names(host);
  platform::WriteOverlay overlay;
  overlay.use(state.path(), {"doit.bat", "param.men"});
  // doit.bat is also among the held names, so this shows that a placed name goes before the state
  // directory, for writing and reading and in either case.
  overlay.place("doit.bat", session.file("doit.bat"));
  for (const char* name : {"doit.bat", "DOIT.BAT"}) {
    EXPECT_EQ(overlay.writePath(names, menu.path(), name), session.file("doit.bat")) << name;
    EXPECT_EQ(overlay.readPath(names, menu.path(), name), session.file("doit.bat")) << name;
  }
  EXPECT_EQ(overlay.writePath(names, menu.path(), "param.men"), state.path() + "/param.men");
}

TEST(BatchFile, ItsDirectoryMustBeTheUsersAloneAndItsPathComesBackAbsolute) {
  TempDir base;
  std::string error;
  // No doit.bat has been written: the checks are on the directory, and the file itself need not
  // exist.
  EXPECT_EQ(platform::resolveBatchFile(base.file("doit.bat"), error), base.file("doit.bat")) << error;
  const std::string cwd = std::filesystem::current_path();
  std::filesystem::current_path(base.path());
  EXPECT_EQ(platform::resolveBatchFile("doit.bat", error), base.file("doit.bat")) << error;
  // The current directory belongs to the whole process, so it is put back before later checks and
  // tests run.
  std::filesystem::current_path(cwd);

  // Mode 01777 is that of /tmp. The sticky bit keeps users from removing each other's files but
  // not from adding their own, so the directory is still refused.
  const std::string shared = base.path() + "/shared";
  ::mkdir(shared.c_str(), 0700);
  ::chmod(shared.c_str(), 01777);
  EXPECT_EQ(platform::resolveBatchFile(shared + "/doit.bat", error), "");
  EXPECT_NE(error.find("may be written by other users"), std::string::npos) << error;
  EXPECT_EQ(platform::resolveBatchFile(base.path() + "/missing/doit.bat", error), "");
  // A path ending in a slash names no file, so it is refused although its directory passed above.
  EXPECT_EQ(platform::resolveBatchFile(base.path() + "/", error), "");
  if (::geteuid() == 0) {
    const std::string others = base.path() + "/others";
    ::mkdir(others.c_str(), 0700);
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    EXPECT_EQ(platform::resolveBatchFile(others + "/doit.bat", error), "");
    EXPECT_NE(error.find("belongs to another user"), std::string::npos) << error;
  }
}

}  // namespace
