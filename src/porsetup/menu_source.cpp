/*
 * Fixes the order of the settings and colour pairs in the data files: the emitter takes a name by
 * its position, and the parser finds the position from the name.
 */
#include "menu_source.h"

namespace porsetup {

const char* const SettingNames[menufiles::SettingLines] = {
    "MenuName",      "Banner",       "PrinterPort",    "WindowStyle", "LogMode",      "ShowClock",
    "DateFormat",    "ClockFormat",  "PasswordAll",    "PasswordViewer", "RestoreScreen", "BlankEnabled",
    "BlankDelay",    "BlankMessage", "BlankProgram",   "BlankType",   "PasswordAfterBlank", "RebootLock"};

// Entry p names colour values 2p and 2p + 1: StatusColours, entry 4, covers values 8 and 9.
const char* const ColourPairNames[menufiles::ColourValues / 2] = {
    "MenuColours",      "KeyLabelColours",      "HighlightColours",   "OptionColours",        "StatusColours",
    "PopupColours",     "PopupHighlightColours", "PopupItemColours",  "StatsColours",         "StatsValueColours",
    "HelpColours",      "HelpTextColours",      "AdditionColours",    "AdditionFieldColours", "MessageColours",
    "MessageTextColours", "ViewerColours",      "DateEntryColours"};

// 8 gives '8', 9 gives 'A' and 16 gives 'H'.
char optionKey(size_t n) { return n <= 8 ? static_cast<char>('0' + n) : static_cast<char>('A' + n - 9); }

}  // namespace porsetup
