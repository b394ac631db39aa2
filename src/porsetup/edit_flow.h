#pragma once
// porsetup without arguments, as the shell's installer prompt starts it: a
// starter menu where there is none, else the menu's source in the editor,
// checked and built when the editor ends, as crontab -e does.
#include <functional>
#include <iosfwd>
#include <string>

namespace porsetup {

using Editor = std::function<int(const std::string& path)>;

int startOrEditMenu(const std::string& dir, std::istream& in, std::ostream& out, std::ostream& err,
                    const Editor& edit);

// porsetup --kiosk [DIR]: the starter menu for a locked session, written and
// built without a question, into a directory (made when missing) that holds
// no menu yet.
int makeKioskMenu(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace porsetup
