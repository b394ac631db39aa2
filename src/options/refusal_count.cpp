#include "options/refusal_count.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace shell {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kLongestBackOff = 30 * kMicrosPerSecond;
// Past this many refusals the wait is the longest anyway; the bound keeps a
// count that was tampered with from overflowing.
constexpr long kMostCounted = 1'000'000;

}  // namespace

RefusalTable readRefusals(const std::string& contents) {
  RefusalTable gates;
  size_t start = 0;
  while (start < contents.size()) {
    size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    char* rest = nullptr;
    const long long count = std::strtoll(line.c_str(), &rest, 10);
    if (rest == line.c_str() || *rest != ' ') continue;
    char* gate = nullptr;
    const long long notBefore = std::strtoll(rest + 1, &gate, 10);
    if (gate == rest + 1 || *gate != ' ' || gate[1] == '\0' || count <= 0) continue;
    gates[gate + 1] = {static_cast<long>(std::min<long long>(count, kMostCounted)),
                       std::max<long long>(notBefore, 0)};
  }
  return gates;
}

std::string writeRefusals(const RefusalTable& gates) {
  std::string contents;
  for (const auto& [gate, refusals] : gates)
    if (refusals.count > 0)
      contents += std::to_string(refusals.count) + " " + std::to_string(refusals.notBefore) + " " + gate + "\r\n";
  return contents;
}

int64_t backOffMicros(long refusals) {
  if (refusals < 3) return 0;
  return refusals - 3 < 5 ? (int64_t{1} << (refusals - 3)) * kMicrosPerSecond : kLongestBackOff;
}

// The sessions compare their times with each other's: the local clock as a
// count from 1970, the same in every session of the machine.
int64_t RefusalCount::clock() {
  using namespace std::chrono;
  const platform::LocalTime t = pc_.now();
  const sys_days day{year{t.year} / t.month / t.day};
  return duration_cast<microseconds>(day.time_since_epoch()).count() + t.microsOfDay;
}

int64_t RefusalCount::takeTurn(const Text& gate, int64_t shownMicros) {
  const int64_t now = clock();
  GateRefusals& mine = remembered_[gate];
  int64_t wait = 0;
  bool decided = false, claimed = false, unreadable = false;
  auto decide = [&] {
    decided = true;
    // A time further ahead than any wait was set before the clock went back.
    if (mine.notBefore - now > shownMicros + kLongestBackOff) mine.notBefore = now;
    if (mine.notBefore > now) {
      wait = mine.notBefore - now;
      return;
    }
    claimed = true;
    mine.count = std::min(mine.count + 1, kMostCounted);
    const int64_t backOff = backOffMicros(mine.count);
    mine.notBefore = backOff > 0 ? now + shownMicros + backOff : 0;
  };
  const int error = pc_.dos().updateFile(
      RefusalsFile, RefusalsLock, [&](platform::FileRead read, const std::string& contents) -> std::optional<std::string> {
        unreadable = read == platform::FileRead::Unreadable;
        if (unreadable) {
          decide();
          return std::nullopt;
        }
        RefusalTable gates = readRefusals(contents);
        GateRefusals& shared = gates[gate];
        mine.count = std::max(mine.count, shared.count);
        mine.notBefore = std::max(mine.notBefore, shared.notBefore);
        decide();
        if (!claimed) return std::nullopt;
        shared = mine;
        return writeRefusals(gates);
      });
  if (!decided) decide();
  // Fail closed: a count that no other session sees, and that the next run
  // would not find, must not make the try cheaper.
  countLost_ = claimed && (error != 0 || unreadable);
  if (countLost_) mine.notBefore = std::max(mine.notBefore, now + shownMicros + kLongestBackOff);
  return wait;
}

int64_t RefusalCount::shutFor(const Text& gate) {
  const auto found = remembered_.find(gate);
  return found == remembered_.end() ? 0 : std::max<int64_t>(found->second.notBefore - clock(), 0);
}

void RefusalCount::accepted(const Text& gate) {
  remembered_.erase(gate);
  pc_.dos().updateFile(RefusalsFile, RefusalsLock,
                       [&](platform::FileRead read, const std::string& contents) -> std::optional<std::string> {
                         if (read != platform::FileRead::Read) return std::nullopt;
                         RefusalTable gates = readRefusals(contents);
                         if (gates.erase(gate) == 0) return std::nullopt;
                         return writeRefusals(gates);
                       });
}

}  // namespace shell
