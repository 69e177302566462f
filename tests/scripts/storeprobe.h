#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// At start journals the stored value of `key` ("store.start=7", -1 when never written); on a click
// writes `value` under `key` and journals what a read right after gives ("store.read=7").
class storeprobe final : public platform::Script {
public:
    std::string key = "probe";
    int value = 1;
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void start() override;
    void onClick() override;
};

}  // namespace testkit
