#pragma once
// The language the player chose, as the name of its text file, for the front ends' own words
// (the notice shown while saving fails).
#include <string_view>

#include "platform/prefs/prefs.h"

namespace state {

// "en", "ru", "de", "zh", "fr", "es", "ja" or "it" for "lang" 0 to 7; English for any other value.
std::string_view chosenLanguageFile(const platform::Prefs& prefs);

}  // namespace state
