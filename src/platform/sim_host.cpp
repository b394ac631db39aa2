/*
 * Plays a script of keys, mouse actions and checks to the virtual PC in simulated time. The script
 * methods place events at a cursor, in order of time; pollInput runs those that are due, and
 * waitForInput moves the clock straight to the next event or the deadline instead of sleeping. The
 * script runs on clock_, while the program sees clock_ plus clockSetBy_, so a program that sets
 * the date or time does not disturb the script.
 */
#include "platform/sim_host.h"

#include <algorithm>

#include "platform/virtual_pc.h"

namespace platform {

namespace {

constexpr int64_t kDay = 86'400'000'000LL;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t daysFromCivil(int y, int m, int d) {
  // The year is counted from March, which puts the leap day at its end: 1 January 1970 becomes day
  // 306 of year 1969, and the sum below comes to 719468 - 719468 = 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days gathered so far, so that the division by 365 cannot run ahead into the
  // next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t absoluteMicros(int y, int mo, int d, int h, int mi, int s, int us) {
  return daysFromCivil(y, mo, d) * kDay + ((h * 60LL + mi) * 60 + s) * 1'000'000LL + us;
}

}  // namespace

SimHost::SimHost(int year, int month, int day, int hour, int minute, int second)
    : clock_(absoluteMicros(year, month, day, hour, minute, second, 0)),
      startMicros_(clock_),
      cursor_(clock_) {}

LocalTime SimHost::now() {
  LocalTime t;
  const int64_t machine = clock_ + clockSetBy_;
  int64_t days = machine / kDay;
  civilFromDays(days, t.year, t.month, t.day);
  t.microsOfDay = machine - days * kDay;
  return t;
}

void SimHost::setClock(int year, int month, int day, int hour, int minute, int second, int micros) {
  // Unlike setDate and setTime this moves the script's own clock, so elapsed() changes and events
  // may fall due. The offset is taken off so that now() gives exactly the time asked for.
  clock_ = absoluteMicros(year, month, day, hour, minute, second, micros) - clockSetBy_;
}

double SimHost::elapsed() const { return static_cast<double>(clock_ - startMicros_) / 1e6; }

void SimHost::advance(double seconds) { clock_ += toMicros(seconds); }

bool SimHost::setDate(int year, int month, int day, std::string& why) {
  if (refuseClockChanges) {
    why = "not permitted";
    return false;
  }
  const int64_t machine = clock_ + clockSetBy_;
  // Shifts by whole days, which leaves the time of day as it was.
  clockSetBy_ += (daysFromCivil(year, month, day) - machine / kDay) * kDay;
  return true;
}

bool SimHost::setTime(int hour, int minute, int second, int hundredths, std::string& why) {
  if (refuseClockChanges) {
    why = "not permitted";
    return false;
  }
  const int64_t machine = clock_ + clockSetBy_;
  const int64_t wanted = ((hour * 60LL + minute) * 60 + second) * 1'000'000LL + hundredths * 10'000LL;
  // Stays within the current day: at 10:00 a change to 09:00 lowers the offset by one hour, and
  // the date remains.
  clockSetBy_ += wanted - machine % kDay;
  return true;
}

SimHost& SimHost::at(double secondsFromStart) {
  cursor_ = startMicros_ + toMicros(secondsFromStart);
  return *this;
}

SimHost& SimHost::after(double seconds) {
  cursor_ += toMicros(seconds);
  return *this;
}

void SimHost::schedule(std::function<void(VirtualPc&)> action, Kind kind) {
  Event e{cursor_, std::move(action), kind};
  // Events of the same moment keep the order they were added in, which click() relies on to move
  // before it presses. The search starts at the first event not yet run, so one scheduled for a
  // past time runs at the next poll.
  auto pos = std::upper_bound(events_.begin() + static_cast<long>(nextEvent_), events_.end(), e.when,
                              [](int64_t when, const Event& ev) { return when < ev.when; });
  events_.insert(pos, std::move(e));
}

SimHost& SimHost::key(const KeyStroke& stroke) {
  schedule([stroke](VirtualPc& pc) { pc.typeKey(stroke); }, Kind::Key);
  return *this;
}

SimHost& SimHost::type(const std::string& text) {
  for (unsigned char c : text) key(strokeForCharacter(c));
  return *this;
}

SimHost& SimHost::mouseTo(int row, int col) {
  schedule([row, col](VirtualPc& pc) { pc.mouse().hostMove(row, col); }, Kind::Mouse);
  return *this;
}

SimHost& SimHost::wheel(int notches) {
  schedule([notches](VirtualPc& pc) { pc.mouse().hostWheel(notches); }, Kind::Mouse);
  return *this;
}

SimHost& SimHost::buttons(int bits) {
  schedule([bits](VirtualPc& pc) { pc.mouse().hostButtons(bits); }, Kind::Mouse);
  return *this;
}

SimHost& SimHost::click(int row, int col, int button) {
  mouseTo(row, col);
  buttons(button);
  // The cursor stays at the release, so whatever is scripted next starts 0.1 seconds after the
  // press.
  after(0.1);
  buttons(0);
  return *this;
}

SimHost& SimHost::call(std::function<void(VirtualPc&)> action) {
  schedule(std::move(action), Kind::Check);
  return *this;
}

SimHost& SimHost::callIfReached(std::function<void(VirtualPc&)> action) {
  schedule(std::move(action), Kind::CheckIfReached);
  return *this;
}

// Counts only the checks still ahead in the script; those added with callIfReached may be left
// over without counting.
int SimHost::checksNotRun() const {
  return static_cast<int>(std::count_if(events_.begin() + static_cast<long>(nextEvent_), events_.end(),
                                        [](const Event& e) { return e.kind == Kind::Check; }));
}

// Keys wait in the host's queue, in order, while the type-ahead buffer is
// full, as in a terminal's input queue; the mouse and the rest of the script
// never wait behind them.
void SimHost::pollInput(VirtualPc& pc) {
  auto room = [&pc] { return pc.bda().pendingKeys() < 15; };
  while (!heldKeys_.empty() && room()) {
    auto key = std::move(heldKeys_.front());
    heldKeys_.pop_front();
    key(pc);
  }
  while (nextEvent_ < events_.size() && events_[nextEvent_].when <= clock_) {
    // Moved out first: an action may add events to the script.
    const bool isKey = events_[nextEvent_].kind == Kind::Key;
    auto action = std::move(events_[nextEvent_++].action);
    // A key also queues behind held ones when there is room, because an action run earlier in this
    // loop may have emptied the buffer and a later key must not overtake.
    if (isKey && (!heldKeys_.empty() || !room())) heldKeys_.push_back(std::move(action));
    else action(pc);
  }
}

void SimHost::waitForInput(VirtualPc& pc, int64_t deadline) {
  ++waits_;
  // The deadline is a time of the machine's day; the script runs on its own.
  const int64_t machine = clock_ + clockSetBy_;
  // Turns the deadline into script time: with the PC's clock set one hour ahead, a deadline of
  // 11:05 is reached when the script's clock shows 10:05.
  int64_t target = machine / kDay * kDay + deadline - clockSetBy_;
  // Keys held back by a full buffer do not wake the program: only the
  // deadline or the next event does.
  pollInput(pc);
  // The poll above has run all that was due, so the next event lies in the future and the wait
  // ends there if it comes before the deadline.
  if (nextEvent_ < events_.size()) target = std::min(target, events_[nextEvent_].when);
  int64_t limit = limit_;
  // A negative limit_ means ten minutes after the last event, or after the start when the script
  // is empty. A program that waits on past the end of its script is thus stopped by the exception.
  if (limit < 0) limit = (events_.empty() ? startMicros_ : events_.back().when) + 600'000'000LL;
  if (target > limit) throw SimTimeLimitReached();
  // A deadline already past leaves the clock where it is; time does not run backwards here.
  clock_ = std::max(clock_, target);
  pollInput(pc);
}

void SimHost::presentStep(VirtualPc&) { ++presentSteps_; }

int SimHost::runProgram(VirtualPc& pc, const std::vector<std::string>& argv, const std::string& directory) {
  programs_.push_back({argv, directory});
  // Without a callback the program counts as run, with exit status 0.
  return onProgram ? onProgram(programs_.back(), pc) : 0;
}

void SimHost::restartMachine() { throw MachineRestarted(); }

void SimHost::failFileOp(FileOp op, std::string pathSuffix, int dosError, int count, int after) {
  faults_.push_back({op, std::move(pathSuffix), dosError, count, after});
}

int SimHost::injectedFault(FileOp op, const std::string& hostPath) {
  for (Fault& f : faults_) {
    if (f.op != op || f.count == 0) continue;
    if (hostPath.size() < f.suffix.size() ||
        hostPath.compare(hostPath.size() - f.suffix.size(), f.suffix.size(), f.suffix) != 0)
      continue;
    // Matching operations are let through first: with after 2 and count 1 the third one fails and
    // the fourth succeeds. While this fault holds back, later entries in the list may still answer
    // for the same operation.
    if (f.after > 0) {
      --f.after;
      continue;
    }
    --f.count;
    return f.error;
  }
  return 0;
}

}  // namespace platform
