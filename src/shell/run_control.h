#pragma once
// What the shell's own parts ask of the run that owns them: the work start-up
// leaves until the first frame is shown, and the machine put back as the
// run found it at every end.
namespace shell {

class RunControl {
 public:
  // Once, when the main loop has drawn its first frame: shows it and does
  // the start-up work that the frame did not wait for.
  virtual void finishStartUp() = 0;
  // Every end of the run: the Ctrl-C and Ctrl-Break vectors put back, the
  // keyboard hook removed, the start-up cursor and attribute restored.
  virtual void restoreMachineState() = 0;

 protected:
  ~RunControl() = default;
};

}  // namespace shell
