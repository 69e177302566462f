#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// Runs one timed sequence of `steps` steps `delay` game seconds apart, begun at start or on a
// click. Each step is journaled ("ID.s0", "ID.s1", ...) and counted in "ID.steps"; "ID.at" holds
// the game time of the latest step.
class sequencer final : public platform::Script {
public:
    std::string id = "sequencer";
    std::string journal = kDefaultJournal;
    float delay = 1;
    int steps = 3;
    std::string begin = "start";  // or "click"

    void fields(platform::Fields& f) override;
    void start() override;
    void onClick() override;

private:
    platform::Sequence ExampleCoroutine();
    void step(int index);
};

}  // namespace testkit
