#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// On a click destroys `target` (after `delay` game seconds) and journals whether the target is
// still there right after the call ("destroyprobe.alive=yes").
class destroyprobe final : public platform::Script {
public:
    platform::ObjectRef target;
    float delay = 0;
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void onClick() override;
};

}  // namespace testkit
