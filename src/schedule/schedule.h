#pragma once
// The schedule of auto.men, its due check and its view (Alt-A).
namespace shell {

class Porticor;

class Schedule {
 public:
  explicit Schedule(Porticor& app) : app_(app) {}
  void loadSchedule();
  void checkSchedule();
  void showSchedule();

  bool ScheduleLoaded = false;

 private:
  Porticor& app_;
};

}  // namespace shell
