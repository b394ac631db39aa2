/*
 * Turns YAML text into a MenuSource, checking each field against the limits of the data files and
 * of the shell. loadSource makes the node tree, and SourceParser walks it through forEachKey,
 * which hands each known key to the method for its section. A broken field throws, attempt catches
 * it and the walk goes on, so one run can report many mistakes. Checks that depend on several
 * sections wait until the walk is over. A parser keeps its mistakes, passwords and last line in
 * members, so each source gets its own.
 */
#include "source_parse.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

#include "cp437.h"
#include "formats/settings.h"
#include "platform/host_text.h"
#include "porsetup/data_files_write.h"
#include "setting_words.h"
#include "source_error.h"

namespace porsetup {

namespace {

using menufiles::MenuOption;
// As a width this means no limit; text() tests for it before comparing lengths.
constexpr size_t Unlimited = std::string::npos;

// "option 9 (key A)"; an option beyond the sixteenth has no key.
std::string optionField(size_t n) {
  std::string field = "option " + std::to_string(n);
  return n <= menufiles::MaxOptions ? field + " (key " + optionKey(n) + ")" : field;
}

// A password of an option that the shell never asks for, found once the
// settings are known.
struct GivenPassword {
  int line;
  std::string field;
  bool asked;  // the title makes the shell ask for it
};

// Two ways to report run through the class: fail() throws and gives up the current field, record()
// notes the mistake and lets the same field go on. Use record() only where the code after it can
// still work with what it has.
class SourceParser {
 public:
  SourceParser(const std::string& file, const std::string* text) : file_(file), text_(text) {}

  // The tree is const: a lookup of a key it lacks must not add the key.
  // Every mistake is collected; the first of a field ends the reading of
  // that field only.
  MenuSource read(const YAML::Node& root) {
    MenuSource source;
    // The outer attempt catches what fails outside a key's own step, such as a root that is no
    // mapping or a bad menu name.
    attempt([&] { readInto(root, source); });
    if (!errors_.empty()) {
      // Mistakes are found out of file order, since the password and menu checks come last. A
      // stable sort by line puts them in reading order and keeps the order of finding within a
      // line.
      std::stable_sort(errors_.begin(), errors_.end(),
                       [](const SourceError& a, const SourceError& b) { return a.line() < b.line(); });
      throw SourceError(errors_);
    }
    return source;
  }

 private:
  void readInto(const YAML::Node& root, MenuSource& source) {
    if (!root.IsMap()) fail(root, "", "the source is a mapping of menu, settings, colours, options, macros, schedule and password");
    static const std::set<std::string> keys = {"menu", "settings", "colours", "options", "macros", "schedule", "password"};
    forEachKey(root, "", keys,
               [&](const std::string& key, const YAML::Node& value) {
                 if (key == "menu") source.menuName = text(value, "menu", Unlimited);
                 if (key == "settings") source.settings = settings(value);
                 if (key == "colours") source.colours = colours(value);
                 if (key == "options") source.options = options(value);
                 if (key == "macros") source.macros = macros(value);
                 if (key == "schedule") source.schedule = schedule(value);
                 if (key == "password") source.password = text(value, "password", menufiles::PasswordWidth);
               });
    if (!root["options"]) record(root, "options", "a menu needs its options");
    // This must follow the walk: options may stand before settings in the file, and only then is
    // PasswordAll known.
    checkPasswordsAsked(source);
    // Only a missing key gets the default name. A "menu:" that is present but empty stays empty
    // and is refused by the next check.
    if (!root["menu"]) source.menuName = defaultMenuName(source);
    checkMenuName(root["menu"] ? root["menu"] : root, source.menuName);
  }

  SourceError error(const YAML::Node& at, const std::string& field, const std::string& message) const {
    // yaml-cpp counts lines from 0 and gives -1 to a node without a place; such a node is reported
    // at the last line remembered.
    int line = at.Mark().line >= 0 ? at.Mark().line + 1 : lastLine_;
    return SourceError(file_, line, field, message);
  }

  [[noreturn]] void fail(const YAML::Node& at, const std::string& field, const std::string& message) const {
    throw error(at, field, message);
  }

  // A mistake noted, the reading going on.
  void record(const YAML::Node& at, const std::string& field, const std::string& message) {
    errors_.push_back(error(at, field, message));
  }

  // Only a SourceError is collected; any other exception passes through and ends the parse.
  void attempt(const std::function<void()>& step) {
    try {
      step();
    } catch (const SourceError& e) {
      errors_.push_back(e);
    }
  }

  // yaml-cpp gives the escape "\\_" of a double-quoted scalar (the
  // no-break space, as YAML 1.1 tools write it) as the lone byte A0h, not
  // as UTF-8: such a byte, where no UTF-8 sequence starts, is that space.
  static std::string quotedEscapesMended(const YAML::Node& n) {
    const std::string& text = n.Scalar();
    // yaml-cpp tags a scalar that is not plain with "!", so plain text is returned untouched.
    if (n.Tag() != "!" || text.find('\xA0') == std::string::npos) return text;
    std::string mended;
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      // nextUtf8 moves i past what it read. The letter "à" is C3h A0h and is copied whole, while
      // an A0h on its own becomes C2h A0h; other stray bytes are copied for toCp437 to judge.
      if (platform::nextUtf8(text, i) || text[start] != '\xA0')
        mended.append(text, start, i - start);
      else
        mended += "\xC2\xA0";
    }
    return mended;
  }

  // yaml-cpp takes a quoted scalar that is never closed as running to the
  // end of the text; the text itself shows it.
  void checkQuoteClosed(const YAML::Node& n, const std::string& field) {
    if (!text_ || n.Tag() != "!" || n.Mark().pos < 0) return;
    const std::string& t = *text_;
    size_t at = static_cast<size_t>(n.Mark().pos);
    // Block scalars carry the tag "!" as well, so the character at the mark must itself be a quote
    // before a closing one is looked for.
    if (at >= t.size() || (t[at] != '"' && t[at] != '\'')) return;
    const char quote = t[at];
    for (size_t i = at + 1; i < t.size(); ++i) {
      // In double quotes a backslash takes the next character with it, so \" does not close the
      // text. In single quotes a backslash is ordinary and a doubled quote stands for one: 'it''s'
      // closes at its last quote.
      if (quote == '"' && t[i] == '\\') {
        ++i;
      } else if (t[i] == quote) {
        if (quote == '"' || i + 1 == t.size() || t[i + 1] != '\'') return;
        ++i;
      }
    }
    fail(n, field, std::string("the quote ") + quote + " opened here is never closed");
  }

  // Called as the walk enters a node, so that error() has a nearby line for nodes that have none.
  void remember(const YAML::Node& n) {
    if (n.Mark().line >= 0) lastLine_ = n.Mark().line + 1;
  }

  // A map's entries in order, each key known and given once. The sets of
  // known keys are made once: a source is read once, but its fuzz target
  // reads millions.
  void forEachKey(const YAML::Node& map, const std::string& field, const std::set<std::string>& known,
                  const std::function<void(const std::string&, const YAML::Node&)>& each) {
    remember(map);
    // A section with nothing after its colon counts as an empty mapping, so "settings:" alone
    // gives the defaults.
    if (map.IsNull()) return;
    if (!map.IsMap()) fail(map, field, "a mapping of keys to values is expected here");
    std::vector<const std::string*> seen;
    // Each entry taken from its iterator once: every look through an
    // iterator makes the key's and the value's node handles anew.
    for (const auto& entry : map) {
      const YAML::Node& keyNode = entry.first;
      const YAML::Node& value = entry.second;
      remember(keyNode);
      // A key that is itself a list or mapping becomes the empty text, which is in none of the
      // sets and is reported as unknown.
      std::string key = keyNode.IsScalar() ? keyNode.Scalar() : "";
      const auto found = known.find(key);
      if (found == known.end()) {
        record(keyNode, field, "unknown key \"" + key + "\"" + knownList(known));
        continue;
      }
      // `seen` holds pointers to the elements of `known`, so comparing addresses is enough. The
      // first value of a repeated key stands and the second is not read.
      if (std::find(seen.begin(), seen.end(), &*found) != seen.end()) {
        record(keyNode, field.empty() ? key : field + " " + key, "given twice");
        continue;
      }
      seen.push_back(&*found);
      remember(value);
      // Each value has its own attempt, so a mistake in one key leaves its neighbours to be read
      // and checked.
      attempt([&] { each(key, value); });
    }
  }

  static std::string knownList(const std::set<std::string>& known) {
    if (known.size() > 20) return "";
    std::string list = "; known here:";
    for (const auto& k : known) list += " " + k;
    return list;
  }

  // A text field in code page 437, at most `width` characters.
  std::string text(const YAML::Node& n, const std::string& field, size_t width) {
    // The scalar is taken as written, whatever type YAML would give it: 007 stays "007". A null
    // gives the empty text.
    remember(n);
    if (n.IsNull()) return "";
    if (!n.IsScalar()) fail(n, field, "a text is expected here");
    // This comes before the conversion and the width check, because a quote left open swallows the
    // rest of the file and would otherwise be reported as a text too long or with a wrong
    // character.
    checkQuoteClosed(n, field);
    std::string problem;
    std::optional<std::string> bytes = toCp437(quotedEscapesMended(n), problem);
    if (!bytes) fail(n, field, problem);
    // The width is measured after the conversion, where a character is one byte: "é" counts 1
    // here, not the 2 bytes of its UTF-8 form.
    if (width != Unlimited && bytes->size() > width)
      fail(n, field, "\"" + cp437Glyphs(*bytes) + "\" is " + std::to_string(bytes->size()) + " characters long; at most " +
                         std::to_string(width) + " fit");
    return std::move(*bytes);
  }

  // All eighteen lines: a setting left out has the value a new menu has.
  std::vector<std::string> settings(const YAML::Node& n) {
    const shell::ShellSettings defaults = shell::defaultSettings();
    std::vector<std::string> lines(defaults.line.begin(), defaults.line.end());
    static const std::set<std::string> names(std::begin(SettingNames), std::end(SettingNames));
    forEachKey(n, "settings", names, [&](const std::string& key, const YAML::Node& value) {
      // The search needs no bound, since forEachKey passes on only keys taken from this same
      // table. `line` counts from 0, the setting numbers from 1, hence the + 1 below.
      size_t line = 0;
      while (SettingNames[line] != key) ++line;
      const std::string field = "settings " + key;
      std::string t = text(value, field, Unlimited);
      // A line break inside a value would shift all the settings after it in the data file, which
      // has a line for each.
      if (t.find_first_of("\r\n") != std::string::npos) fail(value, field, "a setting is one line");
      std::string problem;
      std::optional<std::string> wanted = settingAsShellWants(line + 1, t, problem);
      if (!wanted) fail(value, field, "\"" + cp437Glyphs(t) + "\" is " + problem);
      if (line + 1 == BlankDelayLine) checkSeconds(value, field, *wanted);
      lines[line] = std::move(*wanted);
    });
    // Comparing with the exact "Yes" is enough: settingAsShellWants has already turned "yes" or
    // "true" into it. A refused value leaves the default in place.
    passwordAll_ = lines[PasswordAllLine - 1] == "Yes";
    return lines;
  }

  void checkSeconds(const YAML::Node& n, const std::string& field, const std::string& t) {
    int seconds = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), seconds);
    // The number must use up the whole text: "30s" stops at the "s" and is refused, and so are
    // "+5", " 5" and a number too large for an int. The setting itself remains text.
    if (t.empty() || error != std::errc() || end != t.data() + t.size() || seconds < 0 || seconds > 32767)
      fail(n, field, "\"" + cp437Glyphs(t) + "\" is no number of seconds from 0 to 32767");
  }

  int integer(const YAML::Node& n, const std::string& field) {
    remember(n);
    if (n.IsScalar()) checkQuoteClosed(n, field);
    // A quoted number passes as well, since only the characters count; a list or mapping becomes
    // the empty text and fails below.
    std::string s = n.IsScalar() ? n.Scalar() : "";
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || value < -32768 || value > 32767)
      fail(n, field, "a whole number is expected here");
    return value;
  }

  // Pairs may come in any order in the source, so they are first collected by their index and then
  // laid end to end as foreground, background, foreground and so on. Gaps can be judged only when
  // all are in.
  std::vector<int> colours(const YAML::Node& n) {
    constexpr size_t pairs = menufiles::ColourValues / 2;
    std::vector<std::vector<int>> given(pairs);
    std::vector<YAML::Node> where(pairs);
    static const std::set<std::string> names(std::begin(ColourPairNames), std::end(ColourPairNames));
    forEachKey(n, "colours", names, [&](const std::string& key, const YAML::Node& value) {
      size_t pair = 0;
      while (ColourPairNames[pair] != key) ++pair;
      std::string field = "colours " + key;
      if (!value.IsSequence() || value.size() < 1 || value.size() > 2)
        fail(value, field, "a pair [foreground, background] is expected here");
      for (size_t k = 0; k < value.size(); ++k) {
        // The first number is the foreground and the second the background, each with its own
        // upper limit.
        const int limit = k == 0 ? menufiles::ForegroundLimit : menufiles::BackgroundLimit;
        const int v = integer(value[k], field);
        if (v < 0 || v > limit)  // still given: the pairs after it need no other word
          record(value[k], field, std::string(k == 0 ? "foreground " : "background ") + std::to_string(v) +
                                    " is outside 0-" + std::to_string(limit));
        given[pair].push_back(v);
      }
      where[pair] = value;
    });
    std::vector<int> values;
    // `last` ends one past the highest pair that has values; pairs after it are just left out of
    // the result.
    size_t last = pairs;
    while (last > 0 && given[last - 1].empty()) --last;
    for (size_t p = 0; p < last; ++p) {
      if (given[p].empty())
        record(n, "colours " + std::string(ColourPairNames[p]),
               "missing: colors.men holds the pairs in order, so every pair before the last one given is needed");
      else if (given[p].size() == 1 && p + 1 < last)
        record(where[p], "colours " + std::string(ColourPairNames[p]),
               "only the last pair given may leave out its background");
      // The flat list has no marks between pairs, which is why a short pair is allowed only at the
      // end: {7} followed by {14, 2} would give 7, 14, 2 and be read as the pair 7, 14 and a lone
      // 2.
      values.insert(values.end(), given[p].begin(), given[p].end());
    }
    return values;
  }

  std::vector<std::string> commands(const YAML::Node& n, const std::string& field) {
    remember(n);
    if (n.IsNull()) return {};
    // A single text stands for a list of one, so "commands: dir" is the same as "commands: [dir]".
    if (n.IsScalar()) return {text(n, field, menufiles::CommandWidth)};
    if (!n.IsSequence()) fail(n, field, "a list of command lines is expected here");
    std::vector<std::string> lines;
    for (size_t k = 0; k < n.size(); ++k) {
      std::string lineField = field + " line " + std::to_string(k + 1);
      if (k == menufiles::CommandLines)
        fail(n[k], lineField, "an option has at most " + std::to_string(menufiles::CommandLines) + " command lines");
      lines.push_back(text(n[k], lineField, menufiles::CommandWidth));
    }
    return lines;
  }

  // An option or a sub-option; `locks` is the title's beginning that makes
  // the shell ask for its password.
  MenuOption option(const YAML::Node& n, const std::string& field, std::optional<YAML::Node>& subOptions,
                    std::initializer_list<const char*> locks) {
    // The node of the sub-options is only handed back, not read here: whether they are allowed
    // depends on the title, which may come later in the mapping.
    MenuOption o;
    std::optional<YAML::Node> password;
    static const std::set<std::string> keys = {"title", "commands", "description", "password", "suboptions"};
    forEachKey(n, field, keys,
               [&](const std::string& key, const YAML::Node& value) {
                 if (key == "title") o.title = text(value, field + " title", menufiles::TitleWidth);
                 if (key == "commands") o.commands = commands(value, field + " commands");
                 if (key == "description")
                   o.description = text(value, field + " description", menufiles::DescriptionWidth);
                 if (key == "password") {
                   o.password = text(value, field + " password", menufiles::PasswordWidth);
                   password = value;
                 }
                 if (key == "suboptions") subOptions = value;
               });
    if (password && !o.password.empty()) {
      bool asked = false;
      // rfind with position 0 tests only the beginning. "-+Games" asks as an option, whose locks
      // are "+" and "-+", but not as a sub-option, whose only lock is "+".
      for (const char* lock : locks) asked = asked || o.title.rfind(lock, 0) == 0;
      passwords_.push_back({password->Mark().line + 1, field + " password", asked});
    }
    return o;
  }

  // Only a title beginning as `locks` says makes the shell ask for an
  // option's password, or PasswordAll for every option.
  void checkPasswordsAsked(const MenuSource& source) {
    // passwordAll_ is set by settings() alone, so without a settings section the shell's default
    // decides.
    const bool askedForAll = source.settings ? passwordAll_ : shell::defaultSettings().PasswordAll() == "Yes";
    for (const GivenPassword& p : passwords_)
      if (!p.asked && !askedForAll)
        errors_.push_back(SourceError(file_, p.line, p.field,
                                      "the shell never asks for this password: the title does not begin with \"+\" "
                                      "(and PasswordAll is not Yes), so the option runs without it"));
  }

  std::vector<SourceOption> options(const YAML::Node& n) {
    remember(n);
    if (!n.IsSequence()) fail(n, "options", "a list of options is expected here");
    if (n.size() == 0) fail(n, "options", "a menu needs at least one option");
    std::vector<SourceOption> list;
    for (size_t i = 0; i < n.size(); ++i) {
      std::string field = optionField(i + 1);
      // One mistake covers all the surplus: the options after this one are not read, those before
      // it are kept.
      if (i == menufiles::MaxOptions) {
        record(n[i], field, "a menu has at most " + std::to_string(menufiles::MaxOptions) + " options");
        break;
      }
      std::optional<YAML::Node> subs;
      SourceOption entry{option(n[i], field, subs, {"+", "-+"}), {}};
      // The sub-options are read after option() returns, when the title is known, and in their own
      // attempt so that a mistake there does not stop the options that follow.
      if (subs) attempt([&] { entry.subOptions = subOptions(*subs, entry.record.title, field); });
      list.push_back(std::move(entry));
    }
    return list;
  }

  std::vector<MenuOption> subOptions(const YAML::Node& n, const std::string& parentTitle, const std::string& field) {
    remember(n);
    if (n.IsNull()) return {};
    // An empty "suboptions:" has returned above and is accepted under any title; a real list needs
    // the "-".
    if (parentTitle.empty() || parentTitle[0] != '-')
      fail(n, field + " suboptions", "only an option whose title begins with \"-\" opens a sub-menu");
    if (!n.IsSequence()) fail(n, field + " suboptions", "a list of sub-options is expected here");
    std::vector<MenuOption> list;
    for (size_t k = 0; k < n.size(); ++k) {
      std::string subField = field + " sub-option " + std::to_string(k + 1);
      if (k == menufiles::MaxSubOptions)
        fail(n[k], subField, "a sub-menu has at most " + std::to_string(menufiles::MaxSubOptions) + " sub-options");
      std::optional<YAML::Node> nested;
      // `nested` is taken only so that it can be refused with a message of its own; the title's
      // "-" makes no difference at this level.
      list.push_back(option(n[k], subField, nested, {"+"}));
      if (nested) record(*nested, subField + " suboptions", "a sub-option has no sub-options of its own");
    }
    return list;
  }

  // F1 to F10, as the keys of a mapping.
  size_t functionKey(const std::string& key) {
    // Gives the index from 0, so "F3" is 2. The 0 at the end is not reached from the callers here,
    // whose keys come from functionKeys().
    for (size_t k = 1; k <= 10; ++k)
      if (key == "F" + std::to_string(k)) return k - 1;
    return 0;
  }

  static const std::set<std::string>& functionKeys() {
    static const std::set<std::string> keys = [] {
      std::set<std::string> f;
      for (int k = 1; k <= 10; ++k) f.insert("F" + std::to_string(k));
      return f;
    }();
    return keys;
  }

  std::vector<std::string> macros(const YAML::Node& n) {
    // There is an entry for each key from the start, so a key left out has an empty macro and the
    // index stays that of the key.
    std::vector<std::string> texts(menufiles::MacroKeys);
    forEachKey(n, "macros", functionKeys(), [&](const std::string& key, const YAML::Node& value) {
      texts[functionKey(key)] = text(value, "macro " + key, menufiles::MacroWidth);
    });
    return texts;
  }

  std::string scheduleItem(const YAML::Node& n, const std::string& field) {
    std::string item = text(n, field, Unlimited);
    // Only whether the file can hold the text is checked; a date or a time is not examined as
    // such.
    if (!menufiles::scheduleItemWritable(item))
      fail(n, field, "auto.men cannot hold this text: a double quote here needs the item to have no comma or line end");
    return item;
  }

  std::vector<menufiles::ScheduleSlot> schedule(const YAML::Node& n) {
    std::vector<menufiles::ScheduleSlot> slots(menufiles::ScheduleSlots);
    forEachKey(n, "schedule", functionKeys(), [&](const std::string& key, const YAML::Node& value) {
      // The slot is filled in place through the reference, an item at a time. The inner forEachKey
      // gives each item its own attempt, so two bad items of one key are both reported.
      menufiles::ScheduleSlot& slot = slots[functionKey(key)];
      std::string field = "schedule " + key;
      static const std::set<std::string> items = {"frequency", "days", "date", "time"};
      forEachKey(value, field, items,
                 [&](const std::string& item, const YAML::Node& v) {
                   std::string itemField = field + " " + item;
                   if (item == "frequency") slot.frequency = scheduleItem(v, itemField);
                   if (item == "days") slot.days = scheduleItem(v, itemField);
                   if (item == "date") slot.dueDate = scheduleItem(v, itemField);
                   if (item == "time") slot.dueTime = scheduleItem(v, itemField);
                 });
    });
    return slots;
  }

  static std::string defaultMenuName(const MenuSource& source) {
    // The first settings line names the menu, through settingValue, if there is a settings section
    // and that line is not empty.
    if (source.settings && !source.settings->empty() && !(*source.settings)[0].empty())
      return shell::settingValue(1, (*source.settings)[0]);
    return "MENU";
  }

  void checkMenuName(const YAML::Node& at, const std::string& name) {
    // Dots, slashes, blanks and accented letters are not in the list, so a name cannot carry an
    // extension or a path.
    static const std::string allowed =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_$~!#%&'()@^{}-";
    if (name.empty() || name.size() > 8 || name.find_first_not_of(allowed) != std::string::npos)
      fail(at, "menu", "\"" + cp437Glyphs(name) + "\" is no menu name: 1 to 8 letters, digits or _$~!#%&'()@^{}-");
  }

  // These count from 1, like the lines of param.men, so an index into the vector is one less.
  static constexpr size_t PasswordAllLine = 9, BlankDelayLine = 13;

  std::string file_;
  // Not owned: the text must live as long as the parser, which holds in parseSource, where the
  // parser is a temporary.
  const std::string* text_;  // none for a tree built in memory
  int lastLine_ = 1;
  std::vector<SourceError> errors_;
  std::vector<GivenPassword> passwords_;
  bool passwordAll_ = false;
};

}  // namespace

MenuSource parseSource(const std::string& text, const std::string& fileName) {
  return SourceParser(fileName, &text).read(loadSource(text, fileName));
}

YAML::Node loadSource(const std::string& text, const std::string& fileName) {
  try {
    return YAML::Load(text);
  } catch (const YAML::ParserException& e) {
    throw SourceError(fileName, e.mark.line + 1, "", "not valid YAML: " + e.msg);
  }
}

MenuSource readSource(const YAML::Node& root, const std::string& fileName) {
  // Without the text the check for an unclosed quote is skipped; all the other checks are the same
  // as in parseSource.
  return SourceParser(fileName, nullptr).read(root);
}

}  // namespace porsetup
