#pragma once
// The test scripts write what happened, in order, into the text of a label (the journal) that
// scenarios read with "text:NAME". Each script names its journal by the label object's name.
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace testkit {

inline constexpr const char* kDefaultJournal = "Journal";

// Appends `entry` to the journal's text, entries separated by one space. A journal that is not
// in the level is logged, so a scenario that misses an entry can tell why.
void note(platform::Engine& engine, const std::string& journal, std::string_view entry);

std::string yesNo(bool b);

}  // namespace testkit
