#pragma once
// How the run's distance score is written on its labels.
#include <string>
#include <string_view>

namespace run {

// The running score label: "0" followed by the score's digits (1234 -> "01234", 0 -> "00").
// Scores of ten million and more keep plain digits too ("010000000"), so the label always reads
// back as the number it shows.
std::string timerLabelText(long long score);

// The number a label's text reads back as; text that is no number reads as 0.
float readNumber(std::string_view text);

// A float score as a whole number in plain digits, halves rounded to even ("250", "10000000").
std::string wholeNumberText(float value);

}  // namespace run
