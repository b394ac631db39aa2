#pragma once
// The refused passwords in a row at each gate of a locked session. The
// sessions of one user share the count through refused.men in the state
// directory, updated under a lock, and each run keeps what it counted in
// memory too, so that a count removed or left unwritten under it still
// holds. A gate's line says when the next try there may be compared: every
// session honours it, so that many sessions guess no faster than one.
#include <cstdint>
#include <map>
#include <string>

#include "platform/virtual_pc.h"

namespace shell {

using Text = std::string;

inline const char* const RefusalsFile = "refused.men";
// The lock the sessions take in turn to update refused.men.
inline const char* const RefusalsLock = "refused.lck";

// One gate's refusals in a row, and the time before which no further try
// there is compared (microseconds of the local clock since 1970; 0: none).
struct GateRefusals {
  long count = 0;
  int64_t notBefore = 0;
};
using RefusalTable = std::map<Text, GateRefusals>;

// refused.men: one line "COUNT NOT-BEFORE GATE" for each gate with a count;
// a line of any other form counts for nothing.
RefusalTable readRefusals(const std::string& contents);
std::string writeRefusals(const RefusalTable& gates);

// The wait after the n-th refusal in a row: none after the first two, then
// 1 s after the third, doubling with each try up to 30 s (microseconds).
int64_t backOffMicros(long refusals);

class RefusalCount {
 public:
  explicit RefusalCount(platform::VirtualPc& pc) : pc_(pc) {}
  // A try at `gate` is about to be compared, and is shown as refused for
  // `shownMicros` if it is wrong. While an earlier refusal there, of this
  // session or another, keeps the gate shut, returns how long that lasts
  // and counts nothing. Else counts the try as refused before it is
  // compared (so that no other session's try is compared until its wait is
  // over) and returns 0; when that count cannot be kept in refused.men the
  // try waits as after many refusals, and countLost() says so.
  int64_t takeTurn(const Text& gate, int64_t shownMicros);
  // How long the try just counted at `gate` keeps the gate shut from now.
  int64_t shutFor(const Text& gate);
  // The try at `gate` was right: that gate's count starts afresh; the other
  // gates' counts stay.
  void accepted(const Text& gate);
  bool countLost() const { return countLost_; }

 private:
  int64_t clock();
  platform::VirtualPc& pc_;
  RefusalTable remembered_;  // what this run counted, whatever became of the file
  bool countLost_ = false;
};

}  // namespace shell
