#include "shell/launch.h"

#include <cstdio>

#include "run/argument_words.h"
#include "run/system_log.h"
#include "run/control_flow.h"

namespace shell {

Text dosErrorText(int error) {
  switch (error) {
    case platform::doserr::FileNotFound: return "file not found";
    case platform::doserr::PathNotFound: return "path not found";
    case platform::doserr::TooManyOpenFiles: return "too many open files";
    case platform::doserr::AccessDenied: return "access denied";
    case platform::doserr::DiskFull: return "disk full";
    case platform::doserr::WriteFault: return "write fault";
    case platform::doserr::ReadFault: return "read fault";
    default: return "DOS error " + std::to_string(error);
  }
}

void Launcher::emptyBatchFile() {
  // Removed rather than truncated: a launch then renames its file to a free
  // name, which the file system does at once, where renaming it over an old
  // file makes it start writing the new one out to the disk first.
  platform::Dos& dos = kit_.pc.dos();
  const int removed = dos.remove("doit.bat");
  if (removed == 0 || removed == platform::doserr::FileNotFound) return;
  // A batch file that cannot be removed must not run again after this run:
  // emptying it may still be allowed.
  int error;
  dos.create("doit.bat", error).close();
}

void Launcher::openUsageLog() {
  const Text& mode = settings_.LogMode();
  Text name;
  if (mode.compare(0, 3, "Cum") == 0) {
    name = "menu.log";
  } else if (mode == "Daily") {
    Text date = toolkit::DosDateText(kit_.pc);  // mm-dd-yyyy
    name = "log" + date.substr(0, 5) + ".men";
  } else {
    return;
  }
  int error;
  log_ = kit_.pc.dos().append(name, error);
  LogOpen = log_.isOpen();
  if (LogOpen) writeLogLine(" -- Entered Porticor.");
}

void Launcher::writeLogLine(const Text& what) {
  // A log that cannot be written never stops the shell.
  log_.write(toolkit::DosDateText(kit_.pc) + " " + toolkit::DosTimeText(kit_.pc) + what + "\r\n");
}

void Launcher::launchChoice(const MenuRecord& record) {
  Text lines[11];
  for (int k = 1; k <= 10; ++k) lines[k] = record.command(k);
  addition_.TypedArguments.clear();
  // The whole file is made first, then put in place at once: the session
  // never finds a part of it, and nothing is held open while the argument
  // window waits.
  Text batch = "echo off\r\n";
  for (int k = 1; k <= 10; ++k) {
    if (static_cast<unsigned char>(lines[k][0]) <= 32) continue;
    const Text line = lines[k][0] == '*' ? commandWithArgument(addition_.commandAddition(lines[k]))
                                         : kit_.pc.dos().hostCommand(lines[k]);
    batch += toolkit::TrimRight(line) + "\r\n";
  }
  // A file that cannot be put in place leaves none, as the start left it.
  if (int error = kit_.pc.dos().replaceFile("doit.bat", batch, platform::Keep::UntilRead))
    optionNotStarted("doit.bat cannot be written: " + dosErrorText(error) + ".");
  kit_.useColours(MenuColours);
  if (LogOpen) writeLogLine(" -- Exited to " + record.title());
  if (kit_.run.SystemLog) logLaunch(kit_.pc, settings_.MenuName(), record.title(), addition_.TypedArguments);
  endRun();
}

Text Launcher::commandWithArgument(const CommandAddition::Addition& addition) {
  // The menu's command keeps its meaning to the shell; each typed word is
  // one literal argument of it. Both leave in the host's encoding.
  const platform::Dos& dos = kit_.pc.dos();
  Text line = dos.hostCommand(addition.command);
  for (const Text& word : argumentWords(addition.argument)) line += " " + shellQuoted(dos.hostArgument(word));
  return line;
}

void Launcher::optionNotStarted(const Text& reason) {
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(2);
  tk.HidePointer();
  const ColourPair& message = kit_.colours[MessageColours];
  tk.DrawBox(20, 12, 61, 13, "", 2, false, message.fg, message.bg);
  tk.DrawShadow(12, 15, 21, 63);
  kit_.useColours(MessageTextColours);
  tk.PutText(reason.substr(0, 42), 12, 20);
  tk.PutText("The option was not started.", 13, 20);
  tk.ShowPointer();
  bool byButton = loop_.waitForKeyOrButton();
  tk.RestoreWholeScreen(2);
  if (byButton) kit_.pc.waitTicks(5);
  addition_.AdditionCounter = 0;
  if (loop_.FromSubMenu) throw ToSubMenu{};
  throw ToMainLoop{};
}

void Launcher::closeAllFiles() {
  log_.close();
  LogOpen = false;
  menus_.closeMenuFiles();
}

void Launcher::endRun() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  if (settings_.RestoreScreen() != "No") {
    tk.RestoreRect(1, 1, 25, 80, kit_.run.SavedDosScreen);
  } else {
    tk.ClearScreen(tk.CurrentAttribute());
  }
  closeAllFiles();
  saveSettings(kit_.pc.dos(), settings_);
  run_.restoreMachineState();
  RunEnded = true;
}

}  // namespace shell
