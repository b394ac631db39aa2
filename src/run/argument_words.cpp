/*
 * Carries typed text to a command as literal arguments, and names into the typed field.
 * argumentWords splits the field and shellQuoted wraps one word for the command line.
 * fieldFormOfName works the other way and must follow argumentWords' quoting rules, so a change to
 * one needs the other.
 */
#include "run/argument_words.h"

namespace shell {

namespace {

constexpr char Quote = '"';

// Without the cast, code page 437 letters would be negative where char is signed and count as
// control characters.
bool isBlank(char c) { return c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Characters that mean nothing to the shell or to argumentWords; code page
// 437's letters and signs (80h-FFh) are among them.
bool isPlain(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u >= 0x80) return true;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return Text("._-+,:=@%/").find(c) != Text::npos;
}

}  // namespace

std::vector<Text> argumentWords(const Text& typed) {
  std::vector<Text> words;
  Text word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c == Quote) {
      // A quote alone starts a word, so "" yields an empty argument.
      inWord = true;
      // Inside quotes, "a""b" becomes a"b.
      if (quoted && i + 1 < typed.size() && typed[i + 1] == Quote) {
        word += Quote;
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (isBlank(c) && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += isBlank(c) ? ' ' : c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

Text shellQuoted(const Text& word) {
  Text quoted = "'";
  for (char c : word) {
    // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

Text fieldFormOfName(const Text& name) {
  // An empty name gets quotes too, or it would vanish when split.
  bool plain = !name.empty();
  for (char c : name) plain = plain && isPlain(c);
  if (plain) return name;
  Text quoted(1, Quote);
  for (char c : name) {
    quoted += c;
    if (c == Quote) quoted += Quote;
  }
  return quoted + Quote;
}

}  // namespace shell
