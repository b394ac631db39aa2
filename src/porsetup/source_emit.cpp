/*
 * Turns a MenuSource into YAML text, section by section, in a fixed order. emitSource drives it:
 * optional sections appear only when the source has them, and the text in them goes through
 * yamlScalar, which chooses between a plain and a double-quoted scalar. Options and sub-options
 * share recordLines, which differs for them only in indent and comment. Strings come in as code
 * page 437 and leave as UTF-8.
 */
#include "source_emit.h"

#include <regex>
#include <sstream>

#include "cp437.h"
#include "formats/settings.h"

namespace porsetup {

namespace {

// A plain scalar that a YAML 1.1 reader (PyYAML, and so Ansible) takes for
// something other than a text: a boolean, a null, a number (with leading
// zeros, underscores or base 60), a date, the merge key or the value key.
bool yaml11Typed(const std::string& s) {
  // The pattern must match the whole text: "12:30" is typed (base 60) and gets quotes, "12:30
  // lunch" is not. It is static because compiling a regex costs far more than matching a short
  // text.
  static const std::regex typed(
      "y|Y|yes|Yes|YES|n|N|no|No|NO|true|True|TRUE|false|False|FALSE|on|On|ON|off|Off|OFF"
      "|~|null|Null|NULL|<<|="
      "|[-+]?0b[0-1_]+|[-+]?0[0-7_]+|[-+]?(0|[1-9][0-9_]*)|[-+]?0x[0-9a-fA-F_]+|[-+]?[1-9][0-9_]*(:[0-5]?[0-9])+"
      "|[-+]?([0-9][0-9_]*)?\\.[0-9_]*([eE][-+]?[0-9]+)?|[-+]?[0-9][0-9_]*(:[0-5]?[0-9])+\\.[0-9_]*"
      "|[-+]?\\.(inf|Inf|INF)|\\.(nan|NaN|NAN)"
      "|[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}([Tt]|[ \t]+)[0-9]{1,2}:[0-9]{2}:[0-9]{2}(\\.[0-9]*)?"
      "([ \t]*(Z|[-+][0-9]{1,2}(:[0-9]{2})?))?|[0-9]{4}-[0-9]{2}-[0-9]{2}");
  return std::regex_match(s, typed);
}

bool plainSafe(const std::string& s) {
  // An empty plain scalar would read as null, blanks at either end would be stripped, and a colon
  // at the end would make the text a key.
  if (s.empty() || s.front() == ' ' || s.back() == ' ' || s.back() == ':') return false;
  // These characters can open other YAML syntax at the start of a scalar. The test is stricter
  // than YAML, so a title such as "-Games" is quoted although it could stand plain; "+Games" stays
  // plain.
  if (std::string("-?:,[]{}#&*!|>'\"%@`").find(s.front()) != std::string::npos) return false;
  // Inside a plain scalar ": " would split it into key and value, and " #" would begin a comment
  // and cut off the rest.
  if (s.find(": ") != std::string::npos || s.find(" #") != std::string::npos) return false;
  if (yaml11Typed(s)) return false;
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F || c == 0xFF) return false;
  return true;
}

// The result is always a single line: a raw line break inside double quotes would be folded into a
// blank on reading, and the callers put the scalar behind a key on one line.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case 0x00: out += "\\0"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case 0xFF: out += "\\u00A0"; break;  // the code page's blank that is not a blank
      default:
        // The control codes without a case above, and everything from 7Fh up, are written as the
        // glyph the code page shows for them.
        if (c < 0x20 || c >= 0x7F)
          appendUtf8(out, cp437Glyph(c));
        else
          out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string pad(size_t indent) { return std::string(indent, ' '); }

// An option's title stands at indent 2 and its other keys at 4, so "suboptions:" needs four blanks
// and its entries start at 6.
void emitOptions(std::ostringstream& out, const std::vector<SourceOption>& options) {
  out << (options.empty() ? "\noptions: []\n" : "\noptions:\n");
  for (size_t i = 0; i < options.size(); ++i) {
    const SourceOption& o = options[i];
    for (const std::string& line : recordLines(o.record, 2, "key " + std::string(1, optionKey(i + 1))))
      out << line << "\n";
    if (o.subOptions.empty()) continue;
    out << "    suboptions:\n";
    for (const auto& s : o.subOptions)
      for (const std::string& line : recordLines(s, 6, "")) out << line << "\n";
  }
}


void emitColours(std::ostringstream& out, const std::vector<int>& values) {
  out << "\n# colors.men: [foreground, background] of each colour pair, in this order.\ncolours:";
  if (values.empty()) out << " {}";
  out << "\n";
  // The values are a flat run of foreground and background, so pair i / 2 starts at i. An odd
  // count leaves the last pair without a background: 7, 1, 14 gives [7, 1] and then [14].
  for (size_t i = 0; i < values.size(); i += 2) {
    out << "  " << ColourPairNames[i / 2] << ": [" << values[i];
    if (i + 1 < values.size()) out << ", " << values[i + 1];
    out << "]\n";
  }
}

void emitMacros(std::ostringstream& out, const std::vector<std::string>& macros) {
  out << "\n# macro.men: what F1-F10 type; \"!\" is Enter.\nmacros:";
  // The entries are gathered first because the header line depends on them: with none, " {}" makes
  // the section an empty mapping instead of a null.
  std::ostringstream entries;
  for (size_t k = 0; k < macros.size(); ++k)
    if (!macros[k].empty()) entries << "  F" << k + 1 << ": " << yamlScalar(macros[k]) << "\n";
  out << (entries.str().empty() ? " {}\n" : "\n" + entries.str());
}

void emitSchedule(std::ostringstream& out, const std::vector<menufiles::ScheduleSlot>& slots) {
  out << "\n# auto.men: at the time given, the shell types the macro of the same key.\nschedule:";
  std::ostringstream entries;
  for (size_t k = 0; k < slots.size(); ++k) {
    const menufiles::ScheduleSlot& s = slots[k];
    // A slot equal to a fresh one is left out, as are empty items below; the parser starts from
    // empty slots, so both come back the same.
    if (s == menufiles::ScheduleSlot{}) continue;
    entries << "  F" << k + 1 << ":\n";
    const std::pair<const char*, const std::string*> items[] = {
        {"frequency", &s.frequency}, {"days", &s.days}, {"date", &s.dueDate}, {"time", &s.dueTime}};
    for (const auto& [name, value] : items)
      if (!value->empty()) entries << "    " << name << ": " << yamlScalar(*value) << "\n";
  }
  out << (entries.str().empty() ? " {}\n" : "\n" + entries.str());
}

}  // namespace

std::string settingsSource(const std::vector<std::string>& lines) {
  const shell::ShellSettings defaults = shell::defaultSettings();
  std::string out = "\n# param.men, a line each; a setting left out takes its default.\nsettings:\n";
  // Line n takes its name from SettingNames[n], so `lines` must not be longer than that table.
  for (size_t n = 0; n < lines.size(); ++n)
    out += std::string("  ") + SettingNames[n] + ": " + yamlScalar(lines[n]) +
           (n < defaults.line.size() && lines[n] == defaults.line[n] ? "  # default" : "") + "\n";
  return out;
}

std::string yamlScalar(const std::string& cp437) { return plainSafe(cp437) ? fromCp437(cp437) : quoted(cp437); }

std::vector<std::string> recordLines(const menufiles::MenuOption& r, size_t indent, const std::string& comment) {
  std::vector<std::string> lines;
  // The title is written even when empty, since the "- " that opens the list entry needs a first
  // key; empty other fields are left out.
  lines.push_back(pad(indent) + "- title: " + yamlScalar(r.title) + (comment.empty() ? "" : "  # " + comment));
  std::string inner = pad(indent + 2);
  if (!r.commands.empty()) {
    lines.push_back(inner + "commands:");
    for (const std::string& c : r.commands) lines.push_back(inner + "  - " + yamlScalar(c));
  }
  if (!r.description.empty()) lines.push_back(inner + "description: " + yamlScalar(r.description));
  if (!r.password.empty()) lines.push_back(inner + "password: " + yamlScalar(r.password));
  return lines;
}

std::string emitSource(const MenuSource& source, const std::vector<std::string>& notes,
                       const std::vector<std::string>& trailer) {
  std::ostringstream out;
  // Each note must be one line, because only its start gets the comment sign.
  for (const std::string& note : notes) out << "# " << note << "\n";
  out << "menu: " << yamlScalar(source.menuName) << "\n";
  if (source.settings) out << settingsSource(*source.settings);
  if (source.colours) emitColours(out, *source.colours);
  emitOptions(out, source.options);
  if (source.macros) emitMacros(out, *source.macros);
  if (source.schedule) emitSchedule(out, *source.schedule);
  if (source.password) out << "\n# psw.men: the general password.\npassword: " << yamlScalar(*source.password) << "\n";
  if (!trailer.empty()) out << "\n";
  for (const std::string& line : trailer) out << line << "\n";
  return out.str();
}

}  // namespace porsetup
