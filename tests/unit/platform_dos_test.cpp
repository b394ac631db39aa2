// The virtual PC's DOS: names, searches, files, the command interpreter.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "data_files.h"
#include "platform/dos_names.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"

namespace {

// Members are built in the order declared, so the directory and the host exist before the PC that
// is given them, and they outlive it. Moving pc up would hand it objects not yet built.
struct Pc {
  testkit::TempDir dir;
  platform::SimHost host;
  platform::VirtualPc pc{host, dir.path()};
};

TEST(DosNames, WildcardsMatchWithoutRegardToCase) {
  // The pattern *.* also takes a name without a dot. A question mark needs a character to stand
  // for, so NOTE?.TXT passes over note.txt. Letters after a star still count: a*z.c takes abcz.c
  // but not abc.c.
  struct Case { const char* pattern; const char* name; bool match; };
  const Case cases[] = {
      {"*.*", "README", true},      {"*.*", "notes.txt", true}, {"*.TXT", "notes.txt", true},
      {"*.txt", "notes.md", false}, {"NOTE?.TXT", "notes.txt", true}, {"NOTE?.TXT", "note.txt", false},
      {"README.*", "readme", true}, {"*", "a.b", true},             {"a*z.c", "abcz.c", true},
      {"a*z.c", "abc.c", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::dosWildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(DosNames, NamesResolveCaseInsensitivelyAndNewFilesKeepTheirSpelling) {
  Pc p;
  p.dir.write("Menu.mnu", "x");
  std::filesystem::create_directory(p.dir.file("Sub"));
  p.dir.write("Sub/Inner.TXT", "y");
  EXPECT_TRUE(p.pc.dos().exists("MENU.MNU"));
  // Drive C: is the temporary directory, and both kinds of slash separate directories. The same
  // name on A: is not found.
  EXPECT_TRUE(p.pc.dos().exists("c:sub\\inner.txt"));
  EXPECT_TRUE(p.pc.dos().exists("SUB/INNER.TXT"));
  EXPECT_FALSE(p.pc.dos().exists("A:MENU.MNU"));
  EXPECT_FALSE(p.pc.dos().exists("SUB"));  // a directory is not a file
  int error;
  platform::DosFile f = p.pc.dos().create("NewFile.Bat", error);
  ASSERT_TRUE(f.isOpen());
  f.close();
  // The lookup is made on the host's side, so it shows that the mixed case given to create was
  // kept.
  EXPECT_TRUE(p.dir.exists("NewFile.Bat"));
}

// A link counts as what it leads to: one to a file exists, one to a directory does not, and one to
// nothing does not. A path that goes on below a plain file is simply absent.
TEST(DosNames, ExistsTellsFilesFromDirectoriesAndLinksByWhatTheyLeadTo) {
  Pc p;
  p.dir.write("menu.mnu", "x");
  std::filesystem::create_directory(p.dir.file("sub"));
  std::filesystem::create_symlink("menu.mnu", p.dir.file("tofile"));
  std::filesystem::create_symlink("sub", p.dir.file("todir"));
  std::filesystem::create_symlink("gone", p.dir.file("dangling"));
  const struct {
    const char* name;
    bool exists;
  } cases[] = {
      {"menu.mnu", true}, {"MENU.MNU", true}, {"sub", false},     {"SUB", false},     {"tofile", true},
      {"TOFILE", true},   {"todir", false},   {"dangling", false}, {"missing", false}, {"sub/missing", false},
      {"menu.mnu/x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(p.pc.dos().exists(c.name), c.exists) << c.name;
}

TEST(DosFind, SearchesFollowTheAttributeRules) {
  Pc p;
  p.dir.write("b.txt", "");
  p.dir.write("A.BAT", "");
  p.dir.write(".hidden", "");
  std::filesystem::create_directory(p.dir.file("dir"));
  // Collects names until a search reports an error, which is how the end of the list shows itself.
  // The area carries the state of the search from findFirst to findNext, so both must get the same
  // one.
  auto names = [&](const std::string& spec, uint8_t attributes) {
    platform::SearchArea area;
    std::vector<std::string> found;
    platform::SearchResult r = p.pc.dos().findFirst(spec, attributes, area);
    while (r.dosError == 0) {
      found.push_back(area.found.name);
      r = p.pc.dos().findNext(area);
    }
    return found;
  };
  // Attribute bits widen a search. 24h asks for archive and system files and leaves out both the
  // dot file and the directory; 27h adds the hidden bit 02h, which brings in .hidden; 10h adds
  // directories. Plain files are found in all three cases.
  EXPECT_EQ(names("*.*", 0x24), (std::vector<std::string>{"A.BAT", "b.txt"}));
  EXPECT_EQ(names("*.*", 0x27), (std::vector<std::string>{".hidden", "A.BAT", "b.txt"}));
  EXPECT_EQ(names("*.*", 0x10), (std::vector<std::string>{"A.BAT", "b.txt", "dir"}));
  EXPECT_EQ(names("a.bat", 0x24), (std::vector<std::string>{"A.BAT"}));
  platform::SearchArea area;
  // The error depends on the kind of request: a wildcard without a match gives no more files, a
  // plain name gives file not found, and a missing directory gives path not found. Drive A: is
  // reported as a critical error, in a field of its own.
  EXPECT_EQ(p.pc.dos().findFirst("*.xyz", 0x24, area).dosError, platform::doserr::NoMoreFiles);
  EXPECT_EQ(p.pc.dos().findFirst("missing.txt", 0x24, area).dosError, platform::doserr::FileNotFound);
  EXPECT_EQ(p.pc.dos().findFirst("nodir\\*.*", 0x24, area).dosError, platform::doserr::PathNotFound);
  EXPECT_EQ(p.pc.dos().findFirst("A:*.*", 0x24, area).criticalError, platform::doserr::CriticalDriveNotReady);
}

// The names a search finds, in the order it finds them.
std::vector<std::string> searchNames(platform::Dos& dos, const std::string& spec) {
  platform::SearchArea area;
  std::vector<std::string> found;
  // Attributes 24h leave directories and hidden files out of the list.
  for (platform::SearchResult r = dos.findFirst(spec, 0x24, area); r.dosError == 0; r = dos.findNext(area))
    found.push_back(area.found.name);
  return found;
}

TEST(DosNames, HostNamesAreListedInCodePage437AndLeadBackToTheHostsFile) {
  Pc p;
  const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt";  // 日本語.txt
  const std::string chuwen = "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97.txt";   // 中文字.txt
  const std::string square = "\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0~2.txt";  // ■■■~2.txt, a real name
  // Each file holds its own host name, so reading through a DOS name later shows which host file
  // was really opened.
  for (const std::string& name : {std::string("caf\xC3\xA9.txt"), nihongo, chuwen, square, std::string("caf\xE9.dat")})
    p.dir.write(name, name);
  platform::Dos& dos = p.pc.dos();
  // Sorted by their DOS forms; the two that look alike told apart, past
  // the name that really is ■■■~2.txt.
  EXPECT_EQ(searchNames(dos, "*.*"), (std::vector<std::string>{"caf\x82.txt", "caf\xFE.dat", "\xFE\xFE\xFE.txt",
                                                               "\xFE\xFE\xFE~2.txt", "\xFE\xFE\xFE~3.txt"}));
  std::string contents;
  // Three host names compete for the same look. The first CJK name gets the plain form, the file
  // of three squares keeps its own ~2, and the second CJK name has to move on to ~3.
  const std::pair<std::string, std::string> listed[] = {
      {"caf\x82.txt", "caf\xC3\xA9.txt"}, {"\xFE\xFE\xFE.txt", chuwen}, {"\xFE\xFE\xFE~2.txt", square},
      {"\xFE\xFE\xFE~3.txt", nihongo},  {"caf\xFE.dat", "caf\xE9.dat"},
  };
  for (const auto& [dosName, hostName] : listed) {
    EXPECT_TRUE(dos.readWholeFile(dosName, contents)) << dosName;
    EXPECT_EQ(contents, hostName);
    EXPECT_EQ(dos.hostArgument(dosName), hostName) << "a picked name goes to the command as the host's bytes";
  }
  // Opened without regard to case, as every name is.
  EXPECT_TRUE(dos.readWholeFile("CAF\x82.TXT", contents));
  // The suffix is part of the remembered name, and the extension still matches without regard to
  // case.
  EXPECT_TRUE(dos.readWholeFile("\xFE\xFE\xFE~3.TXT", contents));
  EXPECT_EQ(contents, nihongo);
  // Typed text that is no remembered name is only translated.
  EXPECT_EQ(dos.hostArgument("..\\new/caf\x82 \xFE"), "..\\new/caf\xC3\xA9 \xE2\x96\xA0");
  // A remembered name is recognised after a directory part too: "sub/" stays and the rest becomes
  // the host's name.
  EXPECT_EQ(dos.hostArgument("sub/\xFE\xFE\xFE.txt"), "sub/" + chuwen);
  // A whole command line is translated character by character. Even a listed name in it turns into
  // squares here, unlike in hostArgument.
  EXPECT_EQ(dos.hostCommand("echo \x82 \xFE\xFE\xFE.txt"), "echo \xC3\xA9 \xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0.txt");
  // A directory as the host spells it, for a host command.
  std::filesystem::create_directory(p.dir.file("Gr\xC3\xBC\xC3\x9F" "e"));
  // The drive letter goes, backslashes become slashes, and the directory name takes the case found
  // on disk both times. The ".." is kept as a step rather than resolved, and the result is still
  // in code page 437.
  EXPECT_EQ(dos.directoryAsFound("c:GR\x81\xE1" "E\\..\\gr\x81\xE1" "e\\"), "Gr\x81\xE1" "e/../Gr\x81\xE1" "e/");
  EXPECT_EQ(dos.directoryAsFound(""), "");
  // A new file gets the host form of the name it was given.
  int error;
  // On creation 81h becomes the u umlaut and E1h the sharp s, so the host sees a readable UTF-8
  // name.
  dos.create("Gr\x81\xE1" "e.txt", error).close();
  EXPECT_TRUE(p.dir.exists("Gr\xC3\xBC\xC3\x9F" "e.txt"));
}

// Sets a directory's time of change, as a change at that time would have.
void stampDirectory(const std::string& path, time_t seconds) {
  // The first entry is the time of access and the second the time of change; the latter is the one
  // the look-ups below depend on.
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A look-up may rely on an earlier reading of the directory, so this pins down when that reading
// has gone stale: after the shell's own changes, and when the directory's time of change has
// moved.
TEST(DosNames, LookUpsSeeEveryFileMadeSinceTheDirectoryWasRead) {
  Pc p;
  platform::Dos& dos = p.pc.dos();
  // Set before the first look-up, so that the reading is tied to a known time.
  stampDirectory(p.dir.path(), 946684800);
  EXPECT_FALSE(dos.exists("MACRO.MEN"));  // the directory is read here
  // Made by the shell: the same time of change, as within one step of the
  // file system's clock.
  int error;
  dos.create("Other.txt", error).close();
  // Puts the old time back, so the time alone cannot give the new file away. Other.txt must be
  // found because the shell made it itself.
  stampDirectory(p.dir.path(), 946684800);
  EXPECT_TRUE(dos.exists("OTHER.TXT"));
  // Made by another program.
  p.dir.write("Late.Men", "x");
  // One second later than before: this file did not come through the shell's DOS, and the moved
  // time is the sign of it.
  stampDirectory(p.dir.path(), 946684801);
  EXPECT_TRUE(dos.exists("LATE.MEN"));
  // The name that was missing at first is still missing after the directory has changed twice.
  EXPECT_FALSE(dos.exists("MACRO.MEN"));
}

TEST(DosNames, UnderAnotherCodesetNamesPassAsBytes) {
  Pc p;
  // Set before the first search, so the names are listed under this encoding from the start.
  p.host.encoding = platform::HostEncoding::Bytes;
  p.dir.write("caf\xC3\xA9.txt", "x");
  p.dir.write("caf\xE9.dat", "y");
  platform::Dos& dos = p.pc.dos();
  // With no translation the two bytes of the UTF-8 letter are listed as they are, and E9h is not
  // replaced by FEh as it is under UTF-8.
  EXPECT_EQ(searchNames(dos, "*.*"), (std::vector<std::string>{"caf\xC3\xA9.txt", "caf\xE9.dat"}));
  EXPECT_TRUE(dos.exists("CAF\xE9.DAT"));
  EXPECT_EQ(dos.hostArgument("caf\x82"), "caf\x82");
  EXPECT_EQ(dos.hostCommand("echo \x82"), "echo \x82");
}

TEST(DosFiles, ReplacingAFileIsAllOrNothing) {
  // Whichever step fails, the file is the old one, whole, or still missing,
  // and no temporary file is left; done, it is the new one.
  struct Case { const char* what; platform::FileOp op; const char* suffix; };
  const Case cases[] = {
      {"nothing fails", platform::FileOp::Open, "nothing"},
      {"the temporary file cannot be made", platform::FileOp::Create, "param.men.new"},
      {"its bytes cannot be written", platform::FileOp::Write, "param.men.new"},
      {"they are lost at the close", platform::FileOp::Close, "param.men.new"},
      {"it cannot be renamed into place", platform::FileOp::Rename, "/param.men"},
  };
  for (const platform::Keep keep : {platform::Keep::Durably, platform::Keep::UntilRead}) {
    for (const Case& c : cases) {
      for (const bool existed : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + (existed ? ", over an old file" : ", no file before"));
        Pc p;
        if (existed) p.dir.write("param.men", "old\r\n");
        p.host.failFileOp(c.op, c.suffix, platform::doserr::DiskFull);
        const bool fails = c.op != platform::FileOp::Open;
        EXPECT_EQ(p.pc.dos().replaceFile("param.men", "new\r\n", keep), fails ? platform::doserr::DiskFull : 0);
        EXPECT_EQ(p.dir.exists("param.men"), existed || !fails);
        if (p.dir.exists("param.men")) EXPECT_EQ(p.dir.read("param.men"), fails ? "old\r\n" : "new\r\n");
        EXPECT_FALSE(p.dir.holdsTemporaryFile());
      }
    }
  }
}

TEST(DosFiles, AReplacementLeavesOtherTemporaryFilesAlone) {
  // Another session of the same user saving the same file at the same time
  // writes a temporary file of its own, and so did a process gone that had
  // this one's id: this one neither empties, writes nor renames them.
  Pc p;
  const std::string gone = "." + std::to_string(::getpid()) + "-1.param.men.new";
  p.dir.write("param.men.new", "another session's half\r\n");
  p.dir.write(gone, "a half left by a process gone\r\n");
  EXPECT_EQ(p.pc.dos().replaceFile("param.men", "mine\r\n"), 0);
  EXPECT_EQ(p.pc.dos().replaceFile("param.men", "mine again\r\n"), 0);
  EXPECT_EQ(p.dir.read("param.men"), "mine again\r\n");
  EXPECT_EQ(p.dir.read("param.men.new"), "another session's half\r\n");
  EXPECT_EQ(p.dir.read(gone), "a half left by a process gone\r\n");
}

TEST(DosFiles, ReadingAndAppending) {
  Pc p;
  int error;
  {
    // The inner scopes end the life of one handle before the next is opened on the same file.
    platform::DosFile f = p.pc.dos().append("log.txt", error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(f.write("one\r\n"), 0);
  }
  {
    // The other spelling leads to the same file, so this text is added after the first and no
    // second file appears.
    platform::DosFile f = p.pc.dos().append("LOG.TXT", error);
    EXPECT_EQ(f.write("two\r\n"), 0);
  }
  std::string contents;
  EXPECT_TRUE(p.pc.dos().readWholeFile("log.txt", contents));
  EXPECT_EQ(contents, "one\r\ntwo\r\n");
  platform::DosFile f = p.pc.dos().open("log.txt", platform::OpenMode::Read, error);
  char buffer[3];
  // "one" with its line end takes five bytes, so offset 5 is where the second line starts, and the
  // whole file has ten.
  EXPECT_EQ(f.readAt(5, buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 3), "two");
  EXPECT_EQ(f.length(), 10u);
  p.pc.dos().open("none.txt", platform::OpenMode::Read, error);
  EXPECT_EQ(error, platform::doserr::FileNotFound);
}

TEST(DosExec, TheCommandTailBecomesTheInterpreterArguments) {
  Pc p;
  // The blank in front and the carriage return at the end belong to the DOS command tail and are
  // dropped. /C becomes -c, and the rest stays one argument, blanks included.
  EXPECT_EQ(p.pc.dos().exec("/bin/sh", " /C chromix --fast\r"), 0);
  EXPECT_EQ(p.pc.dos().exec("/bin/sh", ""), 0);
  EXPECT_EQ(p.pc.dos().exec("", " /C x"), platform::doserr::FileNotFound);
  // A hook returning -1 stands for a program that could not be started, which DOS reports as file
  // not found. Resetting the hook lets the next run succeed again.
  p.host.onProgram = [](const platform::SimHost::ProgramRun&, platform::VirtualPc&) { return -1; };
  EXPECT_EQ(p.pc.dos().exec("/nonexistent", " /C x"), platform::doserr::FileNotFound);
  p.host.onProgram = nullptr;
  EXPECT_EQ(p.pc.dos().exec("/bin/sh", " /C banner caf\x82"), 0);
  const auto& runs = p.host.programsRun();
  // Five calls leave four recorded runs, so the last one is at index 3.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[3].argv, (std::vector<std::string>{"/bin/sh", "-c", "banner caf\xC3\xA9"})) << "in the host's encoding";
  EXPECT_EQ(runs[0].argv, (std::vector<std::string>{"/bin/sh", "-c", "chromix --fast"}));
  EXPECT_EQ(runs[1].argv, (std::vector<std::string>{"/bin/sh"}));
  // The program starts in the directory that the PC has as its drive C:.
  EXPECT_EQ(runs[0].directory, p.dir.path());
}

}  // namespace

// big.txt of 40 KB of numbers, more than two blocks read ahead; its text.
static std::string writeBigText(const Pc& p) {
  std::string text;
  // Counting numbers make the text differ from place to place, so a block read from the wrong
  // offset would not compare equal.
  for (int i = 0; text.size() < 40000; ++i) text += std::to_string(i) + ",";
  p.dir.write("big.txt", text);
  return text;
}

// Small reads at offsets come from a block read ahead: across its edges,
// up to the end of the file, and anew after a write through the handle.
TEST(DosFiles, ReadsAtOffsetsSeeTheFileAsItIs) {
  Pc p;
  const std::string text = writeBigText(p);
  int error;
  platform::DosFile f = p.pc.dos().open("big.txt", platform::OpenMode::ReadWrite, error);
  char buffer[82];
  // An 82-byte read at 16380 runs across offset 16384, 16000 goes back after 30000, and the last
  // offset leaves ten bytes, so that read comes back short.
  for (uint64_t at : std::initializer_list<uint64_t>{0, 100, 16380, 16384, 30000, 16000, text.size() - 10}) {
    const long got = f.readAt(at, buffer, sizeof buffer);
    ASSERT_EQ(got, static_cast<long>(std::min<uint64_t>(sizeof buffer, text.size() - at))) << at;
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(got)), text.substr(at, sizeof buffer)) << at;
  }
  // A read at the very end gives 0 bytes, not an error.
  EXPECT_EQ(f.readAt(text.size(), buffer, 1), 0);
  // The write goes to offset 100, inside text that has been read before. The read at 99 must then
  // give one old byte, the three new ones and the old byte at 103; a block kept from before the
  // write would show the old text.
  ASSERT_TRUE(f.seek(100));
  EXPECT_EQ(f.write("XYZ"), 0);
  EXPECT_EQ(f.readAt(99, buffer, 5), 5);
  EXPECT_EQ(std::string(buffer, 5), text.substr(99, 1) + "XYZ" + text.substr(103, 1));
}

// A reader going back through a file, piece by piece, from past its end to
// its start: each piece as the file holds it, across the edges of the blocks
// read ahead.
TEST(DosFiles, ReadsGoingBackSeeTheFileAsItIs) {
  Pc p;
  const std::string text = writeBigText(p);
  int error;
  platform::DosFile f = p.pc.dos().open("big.txt", platform::OpenMode::Read, error);
  char buffer[4096];
  // Each step goes back 3000 bytes but a piece is up to 4096 long, so neighbouring pieces overlap
  // by 1096 bytes. The first piece starts 3996 bytes before the end of the file and asks for 100
  // more than there are.
  for (uint64_t end = text.size() + 100;; end -= std::min<uint64_t>(end, 3000)) {
    // The offsets are unsigned: without the minimum, a piece near the start would wrap round to a
    // huge offset. When 4096 bytes or fewer remain, at becomes 0 and the loop ends after that
    // piece.
    const uint64_t at = end - std::min<uint64_t>(end, sizeof buffer);
    const long got = f.readAt(at, buffer, static_cast<size_t>(end - at));
    const std::string expected = at < text.size() ? text.substr(at, end - at) : "";
    ASSERT_EQ(got, static_cast<long>(expected.size())) << at;
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(got)), expected) << at;
    if (at == 0) break;
  }
  // A small read forward again, after the handle has gone all the way back.
  EXPECT_EQ(f.readAt(10, buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 3), text.substr(10, 3));
}

// The block read ahead is no larger than the file as its length was last
// seen: a file that has grown since reads whole all the same.
TEST(DosFiles, ReadsAtOffsetsSeeAFileThatGrewSinceItsLengthWasSeen) {
  Pc p;
  p.dir.write("big.txt", "0,1,");
  int error;
  platform::DosFile f = p.pc.dos().open("big.txt", platform::OpenMode::Read, error);
  // Asking for the length matters here: it makes the handle see the file at four bytes before it
  // grows.
  EXPECT_EQ(f.length(), 4u);
  // Replaces the four bytes with 40000 or more while the handle stays open. The reads below must
  // not stop at the length seen earlier.
  const std::string text = writeBigText(p);
  char buffer[82];
  for (uint64_t at : std::initializer_list<uint64_t>{0, 2, 100, 16380, 30000, 16000, text.size() - 10}) {
    const long got = f.readAt(at, buffer, sizeof buffer);
    ASSERT_EQ(got, static_cast<long>(std::min<uint64_t>(sizeof buffer, text.size() - at))) << at;
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(got)), text.substr(at, sizeof buffer)) << at;
  }
}

TEST(DosFiles, TheEndOfAFileThatGrowsMovesOn) {
  Pc p;
  p.dir.write("log.txt", "one\r\n");
  int error;
  platform::DosFile reader = p.pc.dos().open("log.txt", platform::OpenMode::Read, error);
  // The question is put again after the file has grown through another handle. Offset 5 is the end
  // while the file has five bytes, and no longer once the second line makes it ten.
  EXPECT_FALSE(reader.atEnd(0));
  EXPECT_TRUE(reader.atEnd(5));
  {
    platform::DosFile writer = p.pc.dos().append("log.txt", error);
    EXPECT_EQ(writer.write("two\r\n"), 0);
  }
  EXPECT_FALSE(reader.atEnd(5));
  EXPECT_TRUE(reader.atEnd(10));
}

TEST(DosFiles, InjectedFaultsStrikeAfterTheOperationsLetThrough) {
  Pc p;
  p.dir.write("data.txt", "abcdef");
  // The last two numbers are how many operations fail and how many pass first. Here two reads
  // pass, one fails, and the fourth passes again.
  p.host.failFileOp(platform::FileOp::Read, "/data.txt", platform::doserr::ReadFault, 1, 2);
  int error;
  platform::DosFile f = p.pc.dos().open("data.txt", platform::OpenMode::Read, error);
  char c;
  // A read gives a byte count, so its errors come back negative; the writes below give 0 or the
  // plain error code.
  const long expected[] = {1, 1, -platform::doserr::ReadFault, 1};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(f.readAt(i, &c, 1), expected[i]) << i;
  // Another file's operations are not counted.
  p.dir.write("other.txt", "x");
  // One write to log.txt passes and the next two fail. The write to other.txt in between must not
  // use up the one that passes.
  p.host.failFileOp(platform::FileOp::Write, "/log.txt", platform::doserr::DiskFull, 2, 1);
  platform::DosFile other = p.pc.dos().append("other.txt", error);
  EXPECT_EQ(other.write("y"), 0);
  platform::DosFile log = p.pc.dos().append("log.txt", error);
  const int writes[] = {0, platform::doserr::DiskFull, platform::doserr::DiskFull, 0};
  for (size_t i = 0; i < std::size(writes); ++i) EXPECT_EQ(log.write("z"), writes[i]) << i;
  log.close();
  // The two failed writes left nothing behind: two letters for the first and the fourth.
  EXPECT_EQ(p.dir.read("log.txt"), "zz");
}
