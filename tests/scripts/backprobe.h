#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// Journals the back key as scripts poll it ("back.pressed", "back.released") and keeps the frame
// of each in "back.pressedFrame" and "back.releasedFrame".
class backprobe final : public platform::Script {
public:
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override { f("journal", journal); }
    void update() override;
};

}  // namespace testkit
