#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// On a click asks for level `first`, then (if not -1) for level `then`, and afterwards writes
// "loader.after" = the level still loaded, showing that the handler runs on to its end.
class loader final : public platform::Script {
public:
    int first = 1;
    int then = -1;
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void onClick() override;
};

}  // namespace testkit
