#include "shell/porticor.h"

namespace shell {

Porticor::Porticor(platform::VirtualPc& machine)
    : pc(machine),
      tk(machine),
      settings(defaultSettings()),
      kit{machine, tk, colours, state},
      menus(kit, loop, settings, screen, launcher, *this),
      screen(kit, loop, settings, menus),
      loop(kit, settings,
           {menus, screen, launcher, schedule, utilities, addition, gate, blanker, subMenu, mouseMenu, macros}, *this),
      launcher(kit, loop, settings, addition, menus, *this),
      macros(kit, loop),
      addition(kit, loop, macros, filePicker),
      gate(kit, loop, settings, menus, addition),
      subMenu(kit, loop, settings, menus, gate, addition),
      mouseMenu(kit, loop, utilities, schedule, macros, blanker),
      hook(machine, settings, blanker),
      blanker(kit, loop, state, settings, gate, addition, hook, schedule),
      schedule(kit, loop, state, macros),
      utilities(kit, loop, settings, gate, addition, filePicker),
      filePicker(kit, loop) {}

int Porticor::run() {
  try {
    startUp();
    // Where a handler continues: the top of the main loop, or the sub-menu
    // window when a choice made there was given up.
    bool toSubMenu = false;
    while (!launcher.RunEnded) {
      try {
        if (toSubMenu) {
          toSubMenu = false;
          subMenu.reenter();
          loop.launchChosenRecord();
        } else {
          loop.mainLoop();
        }
      } catch (const ToMainLoop&) {
        toSubMenu = false;
      } catch (const ToSubMenu&) {
        toSubMenu = true;
      }
    }
    return 0;
  } catch (const EndOfRun& end) {
    // A run that ends before its first frame (at the installer prompt)
    // leaves nothing to run either.
    if (!startUpFinished_) launcher.emptyBatchFile();
    return end.exitCode;
  }
}

static void hideCursor(platform::VideoMemory& video) {
  platform::CursorShape s = video.cursorShape();
  s.start |= 0x20;
  video.setCursorShape(s);
}

void Porticor::startUp() {
  platform::VideoMemory& video = pc.video();
  state.StartCursorShape = video.cursorShape();
  state.StartCursorRow = video.cursorRow();
  state.StartCursorCol = video.cursorCol();
  state.StartAttribute = tk.CurrentAttribute();
  hideCursor(video);

  settings = loadSettings(pc.dos(), state.Kiosk);
  menus.MenuFileName = settings.MenuName() + ".MNU";
  menus.SubMenuFileName = settings.MenuName() + ".MN2";
  macros.loadMacros();
  menus.openMenuFiles();
  tk.SaveRect(1, 1, 25, 80, state.SavedDosScreen);
  state.ExplodingWindows = settings.WindowStyle() == "Exploding";

  blanker.BlankOptionTexts = {"Display Message on Blank", "Run Program on Blank",
                              "Neither Program nor Message", "Cancel"};
  state.MouseMenuTexts = {"Alt A: Show auto execute schedule", "Alt B: Blank screen immediately",
                          "Alt D: Enter new date and time",    "Alt M: Show macro settings",
                          "Alt S: Show system statistics",     "Alt V: View a file",
                          "Cancel"};
  screen.HighlightedOption = 1;

  state.ColourDisplay = video.mode() != 7;
  colours = loadColourTable(pc.dos(), state.ColourDisplay);

  auto blank = [](const Text& t) { return toolkit::TrimRight(t).empty(); };
  state.BlankKind = settings.BlankType();
  if ((blank(settings.BlankMessage()) && blank(settings.BlankProgram())) ||
      (settings.BlankType() == "Program" && blank(settings.BlankProgram())) ||
      (settings.BlankType() == "Message" && blank(settings.BlankMessage())))
    state.BlankKind = "None";

  int fullTop, fullBottom, halfTop, halfBottom;
  toolkit::PickCursorShapes(video.segment(), fullTop, fullBottom, halfTop, halfBottom);
  state.FullBlockCursor = {static_cast<uint8_t>(fullTop), static_cast<uint8_t>(fullBottom)};
  state.HalfBlockCursor = {static_cast<uint8_t>(halfTop), static_cast<uint8_t>(halfBottom)};

  // The border goes black: the CGA colour-select register below the EGA
  // class, the video BIOS overscan call from the EGA on.
  if (video.adapter() == platform::AdapterClass::Cga) pc.out(0x3D9, 0);
  else video.setBorder(0);

  installCtrlCFilter();

  tk.ClearScreen(0x07);

  if (tk.MouseDriverPresent() && pc.mouse().reset()) {
    pc.mouse().setTextPointer(0x77FF, 0x7700);
    tk.ShowPointer();
  }

  state.BlankDelaySeconds = numericValue(settings.BlankDelay());
  screen.drawMenuScreen(true);
  tk.ShowPointer();
  if (menus.SubMenuDue) menus.loadSubMenuTable();
}

// The start-up work that the first frame does not need is done once it is
// on the screen, before the first key is read: removing doit.bat, which the
// file system takes its time over, and opening the usage log.
void Porticor::finishStartUp() {
  if (startUpFinished_) return;
  startUpFinished_ = true;
  pc.present();
  launcher.emptyBatchFile();
  launcher.openUsageLog();
}

void Porticor::installCtrlCFilter() {
  platform::InterruptVectors& vectors = pc.vectors();
  savedKeyboardVector_ = vectors.get(platform::vec::Keyboard);
  savedCtrlBreakVector_ = vectors.get(platform::vec::CtrlBreak);
  // Ctrl and the C key: acknowledge it and let nobody else see it.
  ctrlCFilter_ = vectors.registerHandler([this] {
    if ((pc.bda().byte(platform::bda::KeyboardFlags) & platform::bda::Ctrl) && pc.in(0x60) == 0x2E) {
      uint8_t port = pc.in(0x61);
      pc.out(0x61, port | 0x80);
      pc.out(0x61, port);
      pc.out(0x20, 0x20);
      return;
    }
    pc.vectors().call(savedKeyboardVector_);
  });
  ctrlBreakHandler_ = vectors.registerHandler([] {});
  vectors.set(platform::vec::Keyboard, ctrlCFilter_);
  vectors.set(platform::vec::CtrlBreak, ctrlBreakHandler_);
  state.VectorsReplaced = true;
}

void Porticor::restoreMachineState() {
  if (state.VectorsReplaced) {
    pc.vectors().set(platform::vec::Keyboard, savedKeyboardVector_);
    pc.vectors().set(platform::vec::CtrlBreak, savedCtrlBreakVector_);
    state.VectorsReplaced = false;
  }
  if (hook.KeyboardHookInstalled) hook.removeKeyboardHook();
  pc.video().setCursorPosition(state.StartCursorRow, state.StartCursorCol);
  pc.video().setCursorShape(state.StartCursorShape);
  tk.SetAttribute(state.StartAttribute);
}

}  // namespace shell
