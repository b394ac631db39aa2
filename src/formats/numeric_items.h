#pragma once
// The numeric items of colors.men and psw.men: decimal integers separated
// by commas or line ends, blanks around them ignored; the byte 1Ah ends the
// data. An item without digits reads as 0.
#include <string>
#include <vector>

namespace shell {

std::vector<long> readNumericItems(const std::string& contents);

}  // namespace shell
