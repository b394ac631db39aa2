/*
 * Schedule members that do no work beyond marking the schedule loaded.
 */
#include "schedule/schedule.h"

#include "shell/porticor.h"

namespace shell {

void Schedule::loadSchedule() { ScheduleLoaded = true; }

void Schedule::checkSchedule() {}

void Schedule::showSchedule() {}

}  // namespace shell
