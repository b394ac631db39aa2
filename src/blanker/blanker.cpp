#include "blanker/blanker.h"

#include <cstdlib>

#include "shell/porticor.h"

namespace shell {

std::optional<Text> comspecOfEnvironment() {
  const char* path = std::getenv("COMSPEC");
  if (path == nullptr) return std::nullopt;
  return Text(path);
}

void Blanker::blankScreen() {
  toolkit::Toolkit& tk = app_.tk;
  Text& reply = app_.state.ReplyKey;
  do {
    BlankActive = true;
    // Only an operation that fires during this blank may end it without the
    // password: a marker left by one that fired earlier in the menu must not.
    reply.clear();
    tk.HidePointer();
    clearScreenBlack();
    const Text& kind = app_.state.BlankKind;
    if (kind == "Message" || kind == "None") blankWithMessageOrNothing();
    // An empty program text is no program: the screen just goes black,
    // where the interpreter would start without a command and stay.
    else if (kind == "Program" && toolkit::TrimRight(app_.settings.BlankProgram()).empty()) blankWithMessageOrNothing();
    else if (kind == "Program") blankWithProgram();
    // Any other kind has had its instant of black screen.
  } while (!passwordLetsBlankEnd());
  if (app_.loop.LastMouse.buttons != 0) app_.pc.waitTicks(5);
  BlankActive = false;
  BlankFirstStep = 1;
  app_.loop.resetIdle();
  tk.ShowPointer();
  reply.clear();
  // The menu comes back as it was drawn, without reading its file again;
  // whatever window was open when the blank began is given up.
  app_.screen.drawMenuScreen(false);
  tk.ShowPointer();  // the drawing hides it and leaves the showing to its caller
  if (app_.menus.SubMenuDue) app_.menus.loadSubMenuTable();
  throw ToMainLoop{};
}

void Blanker::blankWithMessageOrNothing() {
  toolkit::Toolkit& tk = app_.tk;
  Text& reply = app_.state.ReplyKey;
  if (app_.settings.RebootLock() == "Yes" && !app_.hook.KeyboardHookInstalled)
    app_.hook.installKeyboardHook();
  BlankFirstStep = 1;
  reply.clear();
  const Text& message = app_.settings.BlankMessage();
  const bool showMessage = app_.state.BlankKind == "Message" && !toolkit::TrimRight(message).empty();
  // A key (consumed), a button or a scheduled operation ends the blank;
  // moving the mouse does not.
  int checkedSecond = static_cast<int>(app_.pc.now().microsOfDay / 1'000'000);
  do {
    reply = app_.pc.readKeyText();
    if (showMessage) tk.MoveBlankMessage(message, BlankFirstStep);
    app_.schedule.checkSchedule(checkedSecond);
    checkedSecond = static_cast<int>(app_.pc.now().microsOfDay / 1'000'000);
    app_.loop.LastMouse = tk.ReadPointer();
    if (app_.loop.LastMouse.buttons != 0) reply.assign(1, ' ');  // a button counts as a key
  } while (reply.empty());
  tk.ClearScreen(tk.CurrentAttribute());
}

void Blanker::blankWithProgram() {
  toolkit::Toolkit& tk = app_.tk;
  tk.HidePointer();
  // The shell stays resident, handlers in place, while the interpreter runs
  // the command. Without an interpreter the blank just goes on.
  if (std::optional<Text> comspec = CommandInterpreter()) {
    app_.pc.dos().exec(*comspec, " /C " + app_.settings.BlankProgram());
  }
  clearScreenBlack();
  tk.ShowPointer();
}

void Blanker::clearScreenBlack() {
  app_.tk.SetColours(0, 0);
  app_.tk.ClearScreen(app_.tk.CurrentAttribute());
}

bool Blanker::passwordLetsBlankEnd() {
  // A scheduled operation ends the blank without the password, so that its
  // keys reach the menu.
  if (app_.state.ReplyKey == OperationFiredMarker) return true;
  if (app_.settings.PasswordAfterBlank() != "Yes" && app_.settings.PasswordAll() != "Yes") return true;
  app_.gate.askPassword(GatePurpose::BlankEnd);
  return app_.gate.PasswordAccepted != 0;
}

}  // namespace shell
