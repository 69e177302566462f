#pragma once
// How the run's scripts write a float on the diagnostic log.
#include <string>

namespace run {

// The shortest decimal that reads back as the same float: 0.34f gives "0.34", 1.00015f gives
// "1.00015", 2.0f gives "2".
std::string numberText(float value);

}  // namespace run
