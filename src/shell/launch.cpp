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
  int error;
  platform::DosFile f = kit_.pc.dos().create("doit.bat", error);
  // A batch file that cannot be emptied must not run again after this run:
  // removing it may still be allowed.
  if (!f.isOpen()) kit_.pc.dos().remove("doit.bat");
  f.close();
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
  int error;
  batch_ = kit_.pc.dos().create("doit.bat", error);
  if (!batch_.isOpen()) batchFileFailed(error);
  Text lines[11];
  for (int k = 1; k <= 10; ++k) lines[k] = record.command(k);
  addition_.TypedArguments.clear();
  if ((error = batch_.write("echo off\r\n"))) batchFileFailed(error);
  for (int k = 1; k <= 10; ++k) {
    if (static_cast<unsigned char>(lines[k][0]) <= 32) continue;
    const Text line = lines[k][0] == '*' ? commandWithArgument(addition_.commandAddition(lines[k]))
                                         : kit_.pc.dos().hostCommand(lines[k]);
    if ((error = batch_.write(toolkit::TrimRight(line) + "\r\n"))) batchFileFailed(error);
  }
  if ((error = batch_.close())) batchFileFailed(error);
  kit_.useColours(MenuColours);
  if (LogOpen) writeLogLine(" -- Exited to " + record.title());
  if (state_.SystemLog) logLaunch(kit_.pc, settings_.MenuName(), record.title(), addition_.TypedArguments);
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

void Launcher::batchFileFailed(int error) {
  batch_.close();
  // Whatever was written would run only part of the option: empty the file
  // so nothing half done is run after the shell ends.
  emptyBatchFile();
  optionNotStarted("doit.bat cannot be written: " + dosErrorText(error) + ".");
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
  batch_.close();
  log_.close();
  LogOpen = false;
  menus_.closeMenuFiles();
}

void Launcher::endRun() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  if (settings_.RestoreScreen() != "No") {
    tk.RestoreRect(1, 1, 25, 80, state_.SavedDosScreen);
  } else {
    tk.ClearScreen(tk.CurrentAttribute());
  }
  closeAllFiles();
  saveSettings(kit_.pc.dos(), settings_);
  run_.restoreMachineState();
  RunEnded = true;
}

}  // namespace shell
