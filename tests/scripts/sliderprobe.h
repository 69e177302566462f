#pragma once
#include <string>

#include "journal.h"
#include "platform/core/script.h"

namespace testkit {

// Offers the operation "Changed" for a slider's value-changed event: it keeps the value in
// "slider.value" and journals "slider.changed".
class sliderprobe final : public platform::Script {
public:
    std::string journal = kDefaultJournal;

    void fields(platform::Fields& f) override;
    void Changed(float value);
};

}  // namespace testkit
