// Text between code page 437 and the host's encoding, both ways.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>

#include "codec/host_text.h"

namespace {

using codec::HostEncoding;

// One name in both encodings. exact is the flag hostToCp437 should report, and it also picks the
// rows that can be turned back.
struct Case {
  const char* what;
  std::string host;  // as the host has it
  std::string dos;   // as the PC shows it
  bool exact;        // whether the host text comes back from the PC's
};

// A character with no place becomes one FEh, so three CJK characters of three bytes each give
// three. Bytes that are not valid UTF-8 give one FEh each: the overlong C0 AF gives two, the
// surrogate ED A0 80 three. A look-alike may be longer than one character, as EUR is, and makes
// the text inexact.
const Case kCases[] = {
    {"ASCII", "notes.txt", "notes.txt", true},
    {"e acute", "caf\xC3\xA9.txt", "caf\x82.txt", true},
    {"u umlaut and sharp s", "Gr\xC3\xBC\xC3\x9F" "e", "Gr\x81\xE1" "e", true},
    {"box drawing", "\xE2\x95\x90", "\xCD", true},
    {"euro sign: its look-alike", "\xE2\x82\xAC" "5", "EUR5", false},
    {"CJK: no place", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "\xFE\xFE\xFE.txt", false},
    {"a combining accent: no place", "cafe\xCC\x81", "cafe\xFE", false},
    {"Latin-1 bytes are no UTF-8", "caf\xE9.txt", "caf\xFE.txt", false},
    {"a cut sequence", "a\xC3", "a\xFE", false},
    {"an overlong slash", "\xC0\xAF", "\xFE\xFE", false},
    {"a surrogate", "\xED\xA0\x80", "\xFE\xFE\xFE", false},
    {"a smiley is no key: its look-alike", "\xE2\x98\xBA", ":)", false},
};

TEST(HostText, HostNamesInCodePage437) {
  for (const Case& c : kCases) {
    // Starts as the opposite of the expected value, so a call that leaves the flag alone fails.
    bool exact = !c.exact;
    EXPECT_EQ(codec::hostToCp437(c.host, HostEncoding::Utf8, exact), c.dos) << c.what;
    EXPECT_EQ(exact, c.exact) << c.what;
  }
}

TEST(HostText, CodePage437TextInTheHostsEncoding) {
  for (const Case& c : kCases) {
    // An inexact row has no way back: nothing in "EUR5" tells that it was a euro sign.
    if (!c.exact) continue;
    EXPECT_EQ(codec::cp437ToHost(c.dos, HostEncoding::Utf8), c.host) << c.what;
  }
  // Every byte has a character: the 80h-FFh ones come back as they went.
  for (int b = 0x80; b <= 0xFF; ++b) {
    // Each byte is tried alone, so a failure concerns that one character and not its neighbours.
    const std::string dos(1, static_cast<char>(b));
    bool exact;
    EXPECT_EQ(codec::hostToCp437(codec::cp437ToHost(dos, HostEncoding::Utf8), HostEncoding::Utf8, exact), dos);
    EXPECT_TRUE(exact) << b;
  }
}

// With Bytes nothing is converted, and even the rows that are invalid UTF-8 count as exact.
TEST(HostText, UnderAnotherCodesetBytesPassAsTheyAre) {
  for (const Case& c : kCases) {
    bool exact = false;
    EXPECT_EQ(codec::hostToCp437(c.host, HostEncoding::Bytes, exact), c.host) << c.what;
    EXPECT_TRUE(exact);
    EXPECT_EQ(codec::cp437ToHost(c.dos, HostEncoding::Bytes), c.dos) << c.what;
  }
}

TEST(HostText, ControlCharacters) {
  // C2 9B is U+009B, a control character written in two bytes, while C3 A9 is a letter: the test
  // goes by decoded characters, not by single bytes.
  const std::pair<std::string, bool> cases[] = {
      {"plain.txt", false}, {"new\nline", true}, {"esc\x1b[2J", true}, {"del\x7f", true},
      {"csi\xC2\x9B" "2J", true}, {"caf\xC3\xA9", false},
  };
  for (const auto& [text, control] : cases)
    EXPECT_EQ(codec::holdsControlCharacter(text, HostEncoding::Utf8), control) << text;
  // A lone 9Bh is a letter of another codeset, not a control.
  EXPECT_FALSE(codec::holdsControlCharacter("\x9B", HostEncoding::Bytes));
}

// LC_ALL goes before LC_CTYPE and LC_CTYPE before LANG; an empty value counts as unset, so the
// last row falls through to LANG.
TEST(HostText, TheEncodingIsTheCodesetOfTheUsersLocale) {
  struct Case {
    const char *all, *ctype, *lang;
    HostEncoding encoding;
  };
  const Case cases[] = {
      {nullptr, nullptr, "C.UTF-8", HostEncoding::Utf8},
      {nullptr, nullptr, "C", HostEncoding::Bytes},
      {nullptr, nullptr, nullptr, HostEncoding::Bytes},
      {nullptr, nullptr, "xx_XX.UTF-8", HostEncoding::Bytes},  // not installed: the C locale
      {nullptr, "C.UTF-8", "C", HostEncoding::Utf8},
      {"POSIX", "C.UTF-8", "C.UTF-8", HostEncoding::Bytes},
      {"", "", "C.UTF-8", HostEncoding::Utf8},
  };
  // The order matches that of values[] below, as both are indexed by the same i.
  const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    // Copied, because a later setenv may invalidate the pointer from getenv; had[] tells an unset
    // variable from an empty one.
    if (v) saved[i] = v;
  }
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.ctype, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) ::setenv(names[i], values[i], 1);
      else ::unsetenv(names[i]);
    }
    EXPECT_EQ(codec::localeEncoding(), c.encoding) << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-")
                                                      << " " << (c.lang ? c.lang : "-");
  }
  // The environment belongs to the whole process, so it is put back for later tests; the EXPECT
  // checks above do not return early and cannot skip this.
  for (int i = 0; i < 3; ++i) {
    if (had[i]) ::setenv(names[i], saved[i].c_str(), 1);
    else ::unsetenv(names[i]);
  }
}

// Under a Latin-1 locale (made with localedef into the test's own
// directory, found through LOCPATH) its letters are the PC's where the PC
// has them, look-alikes where not, and they go back as Latin-1.
TEST(HostText, UnderALatin1LocaleItsLettersAreThePcs) {
  // mkdtemp writes the directory's real name over the X's, so this must be a writable array and
  // not a literal.
  char name[] = "/tmp/porticor-locale-XXXXXX";
  const std::string dir = ::mkdtemp(name);
  const std::string make = "localedef -i de_DE -f ISO-8859-1 " + dir + "/de_DE.ISO-8859-1 >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) {
    // GTEST_SKIP returns from the test, so the directory goes first; no variable has been changed
    // yet.
    std::system(("rm -rf " + dir).c_str());
    GTEST_SKIP() << "localedef (the locales package) cannot make de_DE.ISO-8859-1";
  }
  const char* before = std::getenv("LC_ALL");
  // The value is copied before setenv replaces it; before itself is only tested for null
  // afterwards.
  const std::string saved = before ? before : "";
  ::setenv("LOCPATH", dir.c_str(), 1);
  ::setenv("LC_ALL", "de_DE.ISO-8859-1", 1);
  // A locale that is neither UTF-8 nor plain C is a third kind, converted by way of its codeset's
  // name.
  EXPECT_EQ(codec::localeEncoding(), HostEncoding::Codeset);
  EXPECT_EQ(codec::localeCodeset(), "ISO-8859-1");
  // The same letter has different bytes on each side: e acute is E9h in Latin-1 and 82h on the PC.
  // Eth has no PC byte and becomes d, so it is not tried backwards.
  const struct { const char* what; std::string host, dos; bool exact; } cases[] = {
      {"e acute", "Caf\xE9", "Caf\x82", true},
      {"A umlaut", "\xC4rzte", "\x8Erzte", true},
      {"the PC's own sharp s and pound", "Stra\xDF" "e \xA3", "Stra\xE1" "e \x9C", true},
      {"eth: its look-alike", "\xF0", "d", false},
  };
  for (const auto& c : cases) {
    bool exact = !c.exact;
    EXPECT_EQ(codec::hostToCp437(c.host, HostEncoding::Codeset, exact), c.dos) << c.what;
    EXPECT_EQ(exact, c.exact) << c.what;
    if (c.exact) EXPECT_EQ(codec::cp437ToHost(c.dos, HostEncoding::Codeset), c.host) << c.what;
  }
  // On the way to the host a character the codeset lacks becomes a question mark.
  EXPECT_EQ(codec::cp437ToHost("\xCD", HostEncoding::Codeset), "?") << "a box piece Latin-1 lacks";
  // In Latin-1 the byte 9Bh is itself a control character, whereas under Bytes the same byte
  // passes as a letter.
  EXPECT_TRUE(codec::holdsControlCharacter("csi\x9B", HostEncoding::Codeset));
  EXPECT_FALSE(codec::holdsControlCharacter("caf\xE9", HostEncoding::Codeset));
  ::unsetenv("LOCPATH");
  if (before) ::setenv("LC_ALL", saved.c_str(), 1);
  else ::unsetenv("LC_ALL");
  // Removed only now, since the locale had to be found there during the checks.
  std::system(("rm -rf " + dir).c_str());
}

}  // namespace
